#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/audio/AudioTypes.h"
#include "presenters/TitleBannerPresenter.h"

#include <array>
#include <string>

namespace engine
{
class CanvasGroup;
class Image;
class RectTransform;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

// The waving title banner over a choice screen or a tile's close-up: a cloth ribbon that
// hangs at the top of the interface and ripples while it is up, with the title in capitals on
// it and its looping wave sound. One banner is made from the "animated-title-banner"
// template of the core interface pack and then only shown and hidden.
class AnimatedTitleBanner : public engine::Component
{
public:
    // Where the banner settles when no height is asked; only its y is used.
    static constexpr engine::Vec3 DEFAULT_FINAL_POSITION{0.0f, 14.0f, 0.0f};
    // The cloth is cut in this many strips, each lifted by the wave on its own.
    static constexpr int STRIP_COUNT = 24;
    // How far the ribbon hangs below the top of the interface, and its size: at its widest,
    // tails included, it stays between the top bar's hero card and its coins or deck counter.
    static constexpr float TOP_MARGIN = 34.0f;
    static constexpr float BAND_HEIGHT = 104.0f;
    static constexpr float MIN_BAND_WIDTH = 560.0f;
    static constexpr float MAX_BAND_WIDTH = 660.0f;
    // The room the title keeps from the band's ends; the largest and smallest title sizes.
    static constexpr float TEXT_PADDING = 50.0f;
    static constexpr float TITLE_SIZE = 66.0f;
    static constexpr float SMALLEST_TITLE_SIZE = 36.0f;
    // The wave: its height, how long one ripple takes to run along, how many ripples the band
    // holds, and the time the banner takes to drop in when it appears.
    static constexpr float WAVE_HEIGHT = 5.0f;
    static constexpr double WAVE_SECONDS = 2.4;
    static constexpr float WAVES_ALONG = 1.25f;
    static constexpr double DROP_SECONDS = 0.35;
    static constexpr float DROP_HEIGHT = 60.0f;

    // The shared banner, made on first use; none, with the error logged, without its template.
    static AnimatedTitleBanner* Instance();
    static AnimatedTitleBanner* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    // Puts the banner up over the interface at finalY (-1: its default height) with the text
    // in capitals, and starts its wave sound anew.
    static void Show(const std::string& bannerText, float finalY);
    // Lets the wave sound fade out and hides the banner.
    static void Dismiss();

    // The banner up now, if it is; none while it is hidden or before it was first shown.
    static AnimatedTitleBanner* Shown();

    engine::TextLabel* BannerText() const;
    engine::EventInstance WavingSound() const { return _wavingSound; }
    // The ribbon under the title: the band's strips with the two tails.
    engine::SceneObject* Ribbon() const;
    float BandWidth() const { return _bandWidth; }

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ShowText(const std::string& text, float finalY);
    // Sizes the title to fit the widest band and the band to the title.
    void FitBand();
    void Wave(double seconds, float drop);
    void StopSound(bool fadeOut);

    static inline engine::Handle<AnimatedTitleBanner> _instance;

    engine::Handle<engine::TextLabel> _bannerText;
    engine::Handle<engine::TextLabel> _textShadow;
    engine::Handle<engine::SceneObject> _ribbon;
    engine::Handle<engine::CanvasGroup> _fade;
    std::array<engine::Handle<engine::Image>, STRIP_COUNT> _strips;
    engine::Handle<engine::Image> _leftTail;
    engine::Handle<engine::Image> _rightTail;
    engine::EventInstance _wavingSound;
    float _bandWidth = MIN_BAND_WIDTH;
    double _shownFor = 0.0;
};

// The title banner the screens ask for, drawn by the one animated banner.
class AnimatedTitleBannerPresenter final : public TitleBannerPresenter
{
public:
    void Show(const std::string& text, float finalY) override;
    void Dismiss() override;
};

} // namespace game
