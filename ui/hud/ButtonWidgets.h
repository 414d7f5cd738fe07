#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine
{
class Button;
class Image;
class RichTextLabel;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

// A button that swells under the pointer, with the click sound on release.
class ScaleButtonBehavior final : public engine::Component,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerExitHandler,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler
{
public:
    static constexpr float DEFAULT_SCALE = 1.1f;
    // The swell a template may ask for; the swell itself always uses DEFAULT_SCALE.
    static constexpr float TargetScale = 1.1f;

    void SetTargetScale(float scale) { _startingScale = {scale, scale, 1.0f}; }
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

    bool ShouldPlayDefaultClick = true;

protected:
    void OnCreate() override;

private:
    void Swell(bool isSwollen);

    engine::Vec3 _startingScale{1.0f, 1.0f, 1.0f};
};

// Gives its button the click sound, and nothing else.
class BasicButton final : public engine::Component
{
protected:
    void OnCreate() override;
};

// A text that works as a link: it lights up under the pointer and runs its action when clicked.
class TextButton final : public engine::Component,
                         public engine::IPointerClickHandler,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler
{
public:
    static constexpr engine::Color HOVER_COLOR{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    void OnPointerClick(const engine::PointerEventData& event) override;
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;

    std::function<void()> onClick;

protected:
    void OnCreate() override;

private:
    engine::Handle<engine::TextGraphic> _text;
    engine::Color _textColor = engine::Color::White();
};

// A button that fires only after being held for a second, its image filling up meanwhile; a
// plain click does nothing.
class HoldButton final : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler
{
public:
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;

    double REQUIRED_HOLD_TIME_SECONDS = 1.0;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Handle<engine::Image> _image;
    engine::Handle<engine::Button> _button;
    bool _isDown = false;
    double _elapsedTime = 0.0;
};

// Makes a pooled object opaque again when it is handed out anew.
class SetCanvasGroupAlphaBehavior final : public engine::Component
{
public:
    void Recycle();
};

// An icon of the core interface pack with a caption under it.
class CoreIconWithText final : public engine::Component
{
public:
    // From the core interface pack's "core-icon-with-text", reused when one is free.
    static CoreIconWithText* Create(std::string_view coreAssetName, const std::string& value,
                                    engine::Color textColor);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::TextGraphic> Text;
};

// The small panel of a dungeon: its name, the prestige level or the run's modifier, and the
// running score.
class GameInfoWidget final : public engine::Component
{
public:
    static constexpr double FADE_SECONDS = 1.0;
    static constexpr float PORTRAIT_SCALE = 0.7f;
    static constexpr const char* SCORE_DEBOUNCE_KEY = "GameInfoWidget";

    static GameInfoWidget* Instance();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    static void Sync();
    // In portrait only when forced.
    static void Show(bool force);
    static void Hide();

    engine::Handle<engine::RichTextLabel> DungeonName;
    engine::Handle<engine::RichTextLabel> PrestigeLevel;
    engine::Handle<engine::TextGraphic> score;

private:
    void SyncTexts();

    static inline engine::Handle<GameInfoWidget> _instance;
};

} // namespace game
