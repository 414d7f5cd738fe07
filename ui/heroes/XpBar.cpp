#include "ui/heroes/XpBar.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTween.h"
#include "ui/art/ArtPalette.h"

#include <algorithm>

namespace game
{
namespace
{

constexpr engine::Vec2 TRACK_SIZE{720.0f, 56.0f};
constexpr float TRACK_BORDER = 6.0f;
constexpr engine::Vec2 LABEL_SIZE{720.0f, 64.0f};
constexpr engine::Vec2 LABEL_POSITION{0.0f, 70.0f};
constexpr float LABEL_FONT_SIZE = 44.0f;
// A ratio this close below a whole number is that number: the ratio comes from sums of
// floating-point shares of a level.
constexpr float WHOLE_TOLERANCE = 1e-4f;

} // namespace

std::vector<XpBar::Step> XpBar::Plan(float presentFill, float completionRatio, bool triggerCallback)
{
    using Kind = Step::Kind;
    const float from = std::clamp(presentFill, 0.0f, 1.0f);
    std::vector<Step> steps{{Kind::Wait, from, START_DELAY_SECONDS, 0}};
    float ratio = std::max(completionRatio, 0.0f);
    int bars = 0;
    while (ratio >= 1.0f - WHOLE_TOLERANCE)
    {
        ++bars;
        const float start = bars == 1 ? from : 0.0f;
        steps.push_back({Kind::Fill, 1.0f, (1.0 - start) * TIME_TO_ANIMATE_0_100_IN_SECONDS, bars});
        steps.push_back({Kind::Reset, 0.0f, 0.0, bars});
        ratio -= 1.0f;
    }
    ratio = std::clamp(ratio, 0.0f, 1.0f);
    steps.push_back({Kind::Fill, ratio, ratio * TIME_TO_ANIMATE_0_100_IN_SECONDS, 0});
    if (triggerCallback)
    {
        steps.push_back({Kind::Completed, ratio, 0.0, bars});
    }
    return steps;
}

XpBar& XpBar::Build(engine::SceneManager& scenes, engine::SceneObject& parent)
{
    engine::SceneObject& root = scenes.CreateObject("XpBar", parent);
    root.AddComponent<engine::RectTransform>().SetSizeDelta(TRACK_SIZE);

    engine::SceneObject& frame = scenes.CreateObject("Frame", root);
    auto& frameImage = frame.AddComponent<engine::Image>();
    frameImage.GetRectTransform().SetSizeDelta(
        {TRACK_SIZE.x + 2.0f * TRACK_BORDER, TRACK_SIZE.y + 2.0f * TRACK_BORDER});
    frameImage.SetColor(ArtPalette::BRASS_DARK);
    frameImage.SetRaycastTarget(false);

    engine::SceneObject& track = scenes.CreateObject("Track", root);
    auto& trackImage = track.AddComponent<engine::Image>();
    trackImage.GetRectTransform().SetSizeDelta(TRACK_SIZE);
    trackImage.SetColor(ArtPalette::INK);
    trackImage.SetRaycastTarget(false);

    engine::SceneObject& fill = scenes.CreateObject("Bar", root);
    auto& bar = fill.AddComponent<engine::Image>();
    bar.GetRectTransform().SetSizeDelta(TRACK_SIZE);
    bar.SetColor(ArtPalette::XP);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bar.SetFillAmount(0.0f);
    bar.SetRaycastTarget(false);

    engine::SceneObject& level = scenes.CreateObject("LevelText", root);
    auto& label = level.AddComponent<engine::TextLabel>();
    label.GetRectTransform().SetSizeDelta(LABEL_SIZE);
    label.GetRectTransform().SetAnchoredPosition(LABEL_POSITION);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetFontSize(LABEL_FONT_SIZE);
    label.SetColor(ArtPalette::BONE);
    label.SetRaycastTarget(false);

    auto& xpBar = root.AddComponent<XpBar>();
    xpBar._bar = &bar;
    xpBar._levelText = &label;
    return xpBar;
}

float XpBar::Fill() const
{
    const engine::Image* bar = _bar.Get();
    return bar != nullptr ? bar->FillAmount() : 0.0f;
}

engine::TextGraphic* XpBar::LevelText() const
{
    return _levelText.Get();
}

void XpBar::SetFill(float fill)
{
    if (engine::Image* bar = _bar.Get())
    {
        bar->SetFillAmount(fill);
    }
}

void XpBar::StepEnded(const Step& step)
{
    switch (step.kind)
    {
    case Step::Kind::Fill:
        SetFill(step.to);
        if (step.bar > 0)
        {
            LevelTextSyncRequested.Raise(LevelText(), step.bar);
            XpBarFilled.Raise();
        }
        break;
    case Step::Kind::Reset:
        SetFill(0.0f);
        break;
    case Step::Kind::Completed:
        XpBarAnimationCompleted.Raise();
        break;
    case Step::Kind::Wait:
        break;
    }
}

engine::TweenHandle XpBar::SetAnimated(float completionRatio, bool triggerCallback)
{
    _animation.Kill();
    LevelTextSyncRequested.Raise(LevelText(), 0);
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    engine::Sequence& sequence = tweens.CreateSequence();
    const engine::Handle<XpBar> self(this);
    for (const Step& step : Plan(Fill(), completionRatio, triggerCallback))
    {
        if (step.kind == Step::Kind::Wait)
        {
            sequence.AppendInterval(step.seconds);
            continue;
        }
        if (step.kind != Step::Kind::Fill)
        {
            sequence.AppendCallback(
                [self, step]
                {
                    if (XpBar* live = self.Get())
                    {
                        live->StepEnded(step);
                    }
                });
            continue;
        }
        engine::Tween& fill = engine::TweenTo<float>(
            tweens, [self] { return self.Get() != nullptr ? self->Fill() : 0.0f; },
            [self, step](float value)
            {
                if (XpBar* live = self.Get())
                {
                    live->SetFill(value);
                    if (step.bar > 0)
                    {
                        live->ProgressUpdated.Raise(value);
                    }
                }
            },
            step.to, step.seconds);
        fill.SetEase(engine::Ease::Linear).SetTarget(Object());
        fill.OnStart(
            [self, step]
            {
                if (XpBar* live = self.Get())
                {
                    live->XpBarAnimatedStarted.Raise(static_cast<float>(step.seconds));
                }
            });
        fill.OnComplete(
            [self, step]
            {
                if (XpBar* live = self.Get())
                {
                    live->StepEnded(step);
                }
            });
        sequence.Append(fill);
    }
    sequence.SetTarget(Object());
    _animation = sequence;
    return _animation;
}

void XpBar::SetImmediate(float completionRatio, bool triggerCallback)
{
    _animation.Kill();
    LevelTextSyncRequested.Raise(LevelText(), 0);
    for (const Step& step : Plan(Fill(), completionRatio, triggerCallback))
    {
        if (step.kind == Step::Kind::Fill)
        {
            XpBarAnimatedStarted.Raise(static_cast<float>(step.seconds));
            if (step.bar > 0)
            {
                ProgressUpdated.Raise(step.to);
            }
        }
        StepEnded(step);
    }
}

void XpBar::OnDestroy()
{
    _animation.Kill();
}

} // namespace game
