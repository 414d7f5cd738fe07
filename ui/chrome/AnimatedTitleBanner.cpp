#include "ui/chrome/AnimatedTitleBanner.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "narration/tutorial/TutorialMessageView.h"
#include "text/L10NFontSwapper.h"
#include "text/TextCase.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game
{
namespace
{

constexpr float TAIL_WIDTH = 80.0f;
// The tails hang a little lower than the band and tuck under its ends.
constexpr float TAIL_DROP = 22.0f;
constexpr float TAIL_TUCK = 34.0f;
constexpr engine::Vec2 SHADOW_OFFSET{0.0f, -4.0f};
// How much the folds of the cloth darken it where the wave turns away.
constexpr float FOLD_SHADE = 0.12f;

engine::Image& Piece(engine::SceneManager& scenes, engine::SceneObject& parent, const char* name,
                     const char* sprite, engine::Vec2 size)
{
    engine::SceneObject& object = scenes.CreateObject(name, parent);
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(ChromeTemplates::CoreSprite(sprite));
    image.SetRaycastTarget(false);
    image.GetRectTransform().SetSizeDelta(size);
    return image;
}

engine::TextLabel& Title(engine::SceneManager& scenes, engine::SceneObject& parent,
                         const char* name, engine::Color color)
{
    engine::SceneObject& object = scenes.CreateObject(name, parent);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.SetFont(L10NFontSwapper::title);
    label.SetFontSize(AnimatedTitleBanner::TITLE_SIZE);
    label.SetColor(color);
    label.SetWrapping(false);
    // A name too long for the band at the smallest size wraps onto a second line.
    label.SetShrinkFloor(AnimatedTitleBanner::SMALLEST_TITLE_SIZE);
    label.SetRichText(false);
    label.SetRaycastTarget(false);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.GetRectTransform().SetSizeDelta(
        {AnimatedTitleBanner::MAX_BAND_WIDTH, AnimatedTitleBanner::BAND_HEIGHT});
    object.AddComponent<L10NFontSwapper>();
    return label;
}

// Where the wave is at a point of the band, from -1 at the left end to 1 at the right: its
// sine lifts the cloth, its cosine tells which way the cloth faces.
double Phase(double seconds, float along)
{
    return 2.0 * std::numbers::pi *
           (seconds / AnimatedTitleBanner::WAVE_SECONDS -
            static_cast<double>(along * AnimatedTitleBanner::WAVES_ALONG) * 0.5);
}

float Lift(double seconds, float along)
{
    return static_cast<float>(std::sin(Phase(seconds, along)));
}

float Slope(double seconds, float along)
{
    return static_cast<float>(std::cos(Phase(seconds, along)));
}

// How far the banner still has to drop, 1 when it appears and 0 once it hangs: it falls fast
// and settles.
float DropLeft(double shownFor)
{
    const double entrance = std::min(1.0, shownFor / AnimatedTitleBanner::DROP_SECONDS);
    return static_cast<float>(std::pow(1.0 - entrance, 3.0));
}

} // namespace

AnimatedTitleBanner* AnimatedTitleBanner::Instance()
{
    if (_instance.Get() == nullptr)
    {
        _instance = Create();
    }
    return _instance.Get();
}

AnimatedTitleBanner* AnimatedTitleBanner::Create()
{
    return ChromeTemplates::Take<AnimatedTitleBanner>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::AnimatedTitleBanner, "title banner", true);
}

engine::SceneObject& AnimatedTitleBanner::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::AnimatedTitleBanner);
    // The root covers its layer, so the ribbon hangs from the layer's top whatever its height.
    auto& area = root.AddComponent<engine::RectTransform>();
    area.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    area.SetSizeDelta({0.0f, 0.0f});

    engine::SceneObject& ribbon = scenes.CreateObject("ribbon", root);
    auto& place = ribbon.AddComponent<engine::RectTransform>();
    place.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    place.SetPivot({0.5f, 1.0f});
    place.SetSizeDelta({MIN_BAND_WIDTH, BAND_HEIGHT});
    place.SetAnchoredPosition({0.0f, -TOP_MARGIN});
    auto& fade = ribbon.AddComponent<engine::CanvasGroup>();

    auto& banner = root.AddComponent<AnimatedTitleBanner>();
    banner._ribbon = &ribbon;
    banner._fade = &fade;
    // The tails first, so that the band's ends lie over them.
    engine::Image& left =
        Piece(scenes, ribbon, "tail-left", "title_banner_tail", {TAIL_WIDTH, BAND_HEIGHT});
    engine::Image& right =
        Piece(scenes, ribbon, "tail-right", "title_banner_tail", {TAIL_WIDTH, BAND_HEIGHT});
    right.Object().GetTransform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    banner._leftTail = &left;
    banner._rightTail = &right;
    for (int i = 0; i < STRIP_COUNT; ++i)
    {
        const std::string name = "strip-" + std::to_string(i);
        banner._strips[static_cast<std::size_t>(i)] =
            &Piece(scenes, ribbon, name.c_str(), "title_banner_cloth", {1.0f, BAND_HEIGHT});
    }
    banner._textShadow = &Title(scenes, ribbon, "title-shadow", ArtPalette::INK.WithAlpha(0.6f));
    banner._bannerText = &Title(scenes, ribbon, "title", ArtPalette::BONE);
    banner.FitBand();
    banner.Wave(0.0, 0.0f);
    return root;
}

void AnimatedTitleBanner::Show(const std::string& bannerText, float finalY)
{
    if (AnimatedTitleBanner* banner = Instance())
    {
        banner->ShowText(bannerText, finalY);
    }
}

void AnimatedTitleBanner::Dismiss()
{
    AnimatedTitleBanner* banner = _instance.Get();
    if (banner == nullptr)
    {
        return;
    }
    banner->StopSound(true);
    banner->Object().SetActive(false);
}

AnimatedTitleBanner* AnimatedTitleBanner::Shown()
{
    AnimatedTitleBanner* banner = _instance.Get();
    return banner != nullptr && banner->Object().IsActiveInHierarchy() ? banner : nullptr;
}

engine::TextLabel* AnimatedTitleBanner::BannerText() const
{
    return _bannerText.Get();
}

engine::SceneObject* AnimatedTitleBanner::Ribbon() const
{
    return _ribbon.Get();
}

void AnimatedTitleBanner::ShowText(const std::string& text, float finalY)
{
    engine::SceneObject& object = Object();
    const bool wasUp = object.IsActiveSelf();
    object.SetActive(true);
    // On the interface canvas, last: over the choice screen that asked for it (which draws
    // over every layer of the world), under whatever opens after it.
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* canvas = directory->UiSpaceCanvasObject())
        {
            object.SetParent(canvas, false);
        }
    }
    object.SetAsLastSibling();
    TutorialMessageView::KeepAbove(object);
    const float y =
        finalY == TitleBannerPresenter::DEFAULT_HEIGHT ? DEFAULT_FINAL_POSITION.y : finalY;
    object.GetTransform().SetLocalPosition({0.0f, y, 0.0f});
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});

    StopSound(false);
    _wavingSound = Sounds::LoopSound(Sounds::ITEM_LOOK_BANNER);
    if (_wavingSound)
    {
        AudioHost::Get().Start(_wavingSound);
    }

    const std::string shown = TextCase::ToUpper(text);
    if (engine::TextLabel* label = _bannerText.Get())
    {
        label->SetText(shown);
    }
    if (engine::TextLabel* shadow = _textShadow.Get())
    {
        shadow->SetText(shown);
    }
    FitBand();
    if (!wasUp)
    {
        _shownFor = 0.0;
    }
    Wave(_shownFor, DropLeft(_shownFor));
}

void AnimatedTitleBanner::FitBand()
{
    engine::TextLabel* label = _bannerText.Get();
    engine::TextLabel* shadow = _textShadow.Get();
    if (label == nullptr)
    {
        return;
    }
    // The language's face first, so that the measure below is of the letters shown; the band
    // is of one height, so the title then takes the band's size rather than the face's own.
    for (engine::TextLabel* text : {label, shadow})
    {
        if (auto* swapper =
                text != nullptr ? text->Object().GetComponent<L10NFontSwapper>() : nullptr)
        {
            swapper->Sync();
        }
    }
    const float room = MAX_BAND_WIDTH - 2.0f * TEXT_PADDING;
    label->SetFontSize(TITLE_SIZE);
    float needed = label->Layout().Size().x;
    if (needed > room && needed > 0.0f)
    {
        // Glyphs scale with the size, so one measure tells the size that fits; the margin
        // absorbs the rounding of the advances.
        label->SetFontSize(std::max(SMALLEST_TITLE_SIZE, TITLE_SIZE * room / needed * 0.97f));
        needed = label->Layout().Size().x;
    }
    if (shadow != nullptr)
    {
        shadow->SetFontSize(label->FontSize());
    }
    _bandWidth = std::clamp(needed + 2.0f * TEXT_PADDING, MIN_BAND_WIDTH, MAX_BAND_WIDTH);
    if (engine::SceneObject* ribbon = _ribbon.Get())
    {
        if (auto* place = ribbon->GetComponent<engine::RectTransform>())
        {
            place->SetSizeDelta({_bandWidth + 2.0f * (TAIL_WIDTH - TAIL_TUCK), BAND_HEIGHT});
        }
    }
    const float stripWidth = _bandWidth / static_cast<float>(STRIP_COUNT);
    for (const auto& handle : _strips)
    {
        if (engine::Image* strip = handle.Get())
        {
            // A hair wider than its share, so no seam shows between two strips.
            strip->GetRectTransform().SetSizeDelta({stripWidth + 1.0f, BAND_HEIGHT});
        }
    }
}

void AnimatedTitleBanner::Wave(double seconds, float drop)
{
    const float stripWidth = _bandWidth / static_cast<float>(STRIP_COUNT);
    const float lift = drop * DROP_HEIGHT;
    const auto along = [this](float x) { return x / (_bandWidth * 0.5f); };
    for (int i = 0; i < STRIP_COUNT; ++i)
    {
        engine::Image* strip = _strips[static_cast<std::size_t>(i)].Get();
        if (strip == nullptr)
        {
            continue;
        }
        const float x = -_bandWidth * 0.5f + stripWidth * (static_cast<float>(i) + 0.5f);
        const float y = WAVE_HEIGHT * Lift(seconds, along(x));
        strip->GetRectTransform().SetAnchoredPosition({x, y + lift});
        const float light = 1.0f - FOLD_SHADE * 0.5f * (1.0f - Slope(seconds, along(x)));
        strip->SetColor({light, light, light, 1.0f});
    }
    const float tailX = _bandWidth * 0.5f + TAIL_WIDTH * 0.5f - TAIL_TUCK;
    if (engine::Image* left = _leftTail.Get())
    {
        const float y = WAVE_HEIGHT * Lift(seconds, -1.0f);
        left->GetRectTransform().SetAnchoredPosition({-tailX, y - TAIL_DROP + lift});
    }
    if (engine::Image* right = _rightTail.Get())
    {
        const float y = WAVE_HEIGHT * Lift(seconds, 1.0f);
        right->GetRectTransform().SetAnchoredPosition({tailX, y - TAIL_DROP + lift});
    }
    // The title rides the middle of the cloth, a little calmer than the cloth itself.
    const float titleY = 0.7f * WAVE_HEIGHT * Lift(seconds, 0.0f) + lift;
    if (engine::TextLabel* label = _bannerText.Get())
    {
        label->GetRectTransform().SetAnchoredPosition({0.0f, titleY});
    }
    if (engine::TextLabel* shadow = _textShadow.Get())
    {
        shadow->GetRectTransform().SetAnchoredPosition(engine::Vec2{0.0f, titleY} + SHADOW_OFFSET);
    }
    if (engine::CanvasGroup* fade = _fade.Get())
    {
        fade->SetAlpha(1.0f - drop);
    }
}

void AnimatedTitleBanner::OnUpdate()
{
    // Real time: the banner keeps waving while the game is paused under it.
    _shownFor += GetTime().UnscaledDeltaTime();
    Wave(_shownFor, DropLeft(_shownFor));
}

void AnimatedTitleBanner::OnDestroy()
{
    StopSound(false);
}

void AnimatedTitleBanner::StopSound(bool fadeOut)
{
    if (!_wavingSound)
    {
        return;
    }
    engine::AudioSystem& audio = AudioHost::Get();
    if (audio.IsValid(_wavingSound))
    {
        audio.Stop(_wavingSound,
                   fadeOut ? engine::StopMode::AllowFadeOut : engine::StopMode::Immediate);
        audio.Release(_wavingSound);
    }
    _wavingSound = {};
}

void AnimatedTitleBannerPresenter::Show(const std::string& text, float finalY)
{
    AnimatedTitleBanner::Show(text, finalY);
}

void AnimatedTitleBannerPresenter::Dismiss()
{
    AnimatedTitleBanner::Dismiss();
}

} // namespace game
