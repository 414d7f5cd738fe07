/*
 * Spawns floating text from a pooled template and moves it with tweens. Both Create overloads go
 * through Take and then Rise, which gives the shared helper a callback that turns the object off.
 * BuildTemplate wires the label and canvas group into the view and ties Recycle to the reuse
 * signal, which is how old colour, size and alpha are undone between uses. The behaviour at the
 * end runs the same motion from its own start and needs no view.
 */
#include "ui/chrome/ScrollingTextView.h"

#include "core/assets/Assets.h"
#include "core/assets/ReusableAsset.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <exception>
#include <string>

namespace game
{
namespace
{

constexpr engine::Vec2 TEXT_SIZE{1800.0f, 400.0f};
constexpr double BEHAVIOUR_LINGER_SECONDS = 1.0;

// The rise and fade both kinds of floating text share; done runs when the fade ends.
void RiseAndFade(engine::SceneObject& object, engine::CanvasGroup* group,
                 std::function<void()> done)
{
    engine::Tweens& tweens = object.Manager().GetEngine().GetTweens();
    // The move is relative and blendable, so it adds to other movement of the object instead of
    // overwriting it.
    engine::BlendableMoveBy(tweens, object, {0.0f, ScrollingTextView::RISE, 0.0f},
                            ScrollingTextView::RISE_SECONDS);
    if (group == nullptr)
    {
        // With nothing to fade, a delayed call of the same 1.5 seconds still runs done on time.
        // Its target is the object, so it belongs to the object's tweens.
        tweens.DelayedCall(ScrollingTextView::RISE_SECONDS, std::move(done)).SetTarget(object);
        return;
    }
    engine::FadeTo(tweens, *group, 0.0f, ScrollingTextView::RISE_SECONDS)
        .OnComplete(std::move(done));
}

} // namespace

ScrollingTextView* ScrollingTextView::Take(engine::Vec3 position)
{
    ScrollingTextView* view = nullptr;
    try
    {
        // This can fail in two ways: it throws, or it yields null because the template lacks the
        // component. Each way is logged, and callers see null for both.
        view = Assets::CoreUiAssets.CreateComponent<ScrollingTextView>(
            CoreUiAssetsLoader::SCROLLING_TEXT, position);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("floating text \"") + CoreUiAssetsLoader::SCROLLING_TEXT +
                           "\": " + error.what());
        return nullptr;
    }
    if (view == nullptr)
    {
        engine::Log::Error(std::string("floating text: the template \"") +
                           CoreUiAssetsLoader::SCROLLING_TEXT + "\" carries no ScrollingTextView");
    }
    return view;
}

ScrollingTextView* ScrollingTextView::Create(std::string_view message, engine::Vec3 position)
{
    ScrollingTextView* view = Take(position);
    if (view != nullptr)
    {
        view->Message(message);
        view->Rise();
    }
    return view;
}

ScrollingTextView* ScrollingTextView::Create(engine::Vec3 position, engine::SceneObject& parent)
{
    ScrollingTextView* view = Take(position);
    if (view != nullptr)
    {
        // The world position is kept across the change of parent, so the text still rises from the
        // point the caller gave.
        view->Object().SetParent(&parent, true);
        // The rise is already running when the caller gets the view, and Recycle does not clear
        // the old message, so the text should be set right away.
        view->Rise();
    }
    return view;
}

engine::SceneObject& ScrollingTextView::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::SCROLLING_TEXT);
    root.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    engine::SceneObject& text = scenes.CreateObject("Text", root);
    auto& label = text.AddComponent<engine::TextLabel>();
    label.GetRectTransform().SetSizeDelta(TEXT_SIZE);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    // A message wider than the 1800 unit box runs past it on one line, still centred, instead of
    // breaking.
    label.SetWrapping(false);
    label.SetRaycastTarget(false);
    auto& view = root.AddComponent<ScrollingTextView>();
    view._text = &label;
    view._group = &group;
    // Needs the label and group handles set just above; with them empty, the colour, size and
    // alpha would be skipped without notice.
    view.Recycle();
    auto& reusable = root.AddComponent<ReusableAsset>();
    const engine::Handle<ScrollingTextView> handle(view);
    // The subscription holds a handle, not a pointer, so a signal that arrives after the view is
    // destroyed does nothing.
    reusable.DoReuse().Subscribe(
        [handle]
        {
            if (ScrollingTextView* live = handle.Get())
            {
                live->Recycle();
            }
        });
    return root;
}

ScrollingTextView& ScrollingTextView::Message(std::string_view message)
{
    // Without a label the call changes nothing and still returns the view, so chained calls go on
    // working. Color and Size do the same.
    if (engine::TextGraphic* text = _text.Get())
    {
        text->SetText(message);
    }
    return *this;
}

ScrollingTextView& ScrollingTextView::Color(engine::Color color)
{
    if (engine::TextGraphic* text = _text.Get())
    {
        text->SetColor(color);
    }
    return *this;
}

ScrollingTextView& ScrollingTextView::Size(float size)
{
    if (engine::TextGraphic* text = _text.Get())
    {
        text->SetFontSize(size);
    }
    return *this;
}

void ScrollingTextView::Recycle()
{
    Color(engine::Color::White());
    Size(DEFAULT_FONT_SIZE);
    if (engine::CanvasGroup* group = _group.Get())
    {
        group->SetAlpha(1.0f);
    }
    if (auto* behaviour = Object().GetComponent<ScrollingTextBehavior>())
    {
        // A behaviour left on the object would start its own rise beside the one from Rise.
        // Blendable moves add up, so the text would climb 300 + 300 = 600 units. It is removed at
        // once, before its start can run.
        Scenes().DestroyImmediate(*behaviour);
    }
}

engine::TextGraphic* ScrollingTextView::Text() const
{
    return _text.Get();
}

engine::CanvasGroup* ScrollingTextView::Group() const
{
    return _group.Get();
}

void ScrollingTextView::Rise()
{
    // The object may be destroyed during the fade, so the callback looks it up again through a
    // handle.
    const engine::Handle<engine::SceneObject> object(Object());
    RiseAndFade(Object(), _group.Get(),
                [object]
                {
                    if (engine::SceneObject* live = object.Get())
                    {
                        live->SetActive(false);
                    }
                });
}

void ScrollingTextBehavior::OnStart()
{
    const engine::Handle<ScrollingTextBehavior> self(this);
    // An object without a canvas group is passed as null and takes the delayed call path: it rises
    // without fading and is turned off at the same moment.
    RiseAndFade(Object(), Object().GetComponent<engine::CanvasGroup>(),
                [self]
                {
                    ScrollingTextBehavior* live = self.Get();
                    if (live == nullptr)
                    {
                        return;
                    }
                    live->Object().SetActive(false);
                    // The rise follows game time but this wait ignores the time scale. At normal
                    // speed the behaviour goes 1.5 + 1.0 = 2.5 seconds after its start.
                    live->Scenes()
                        .GetEngine()
                        .GetTweens()
                        .DelayedCall(BEHAVIOUR_LINGER_SECONDS,
                                     [self]
                                     {
                                         if (ScrollingTextBehavior* gone = self.Get())
                                         {
                                             // Only the component is destroyed; the object itself
                                             // stays in the scene.
                                             gone->Scenes().Destroy(*gone);
                                         }
                                     })
                        .SetIgnoreTimeScale();
                });
}

} // namespace game
