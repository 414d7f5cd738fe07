#include "ui/behaviours/CombatText.h"

#include "core/CoroutineHandler.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <exception>
#include <string>

namespace game
{
namespace
{

constexpr engine::Color FLASH = {1.0f, 0.0f, 0.0f, 1.0f};
constexpr float DEGREES_TO_RADIANS = 3.14159265358979323846f / 180.0f;
// The drift heads between these angles, so it always leans upwards.
constexpr int DRIFT_ANGLE_MIN = 45;
constexpr int DRIFT_ANGLE_END = 135;
constexpr float DRIFT_WIDTH = 600.0f;
constexpr float DRIFT_HEIGHT = 200.0f;
// The share of the fall after which the number fades out.
constexpr float FADE_START = 0.7f;

engine::Tweens& TweensOf(const engine::Component& component)
{
    return component.Scenes().GetEngine().GetTweens();
}

} // namespace

CombatText* CombatText::Create(std::string_view message, engine::Vec3 position)
{
    CombatText* number = nullptr;
    try
    {
        number = Assets::CoreUiAssets.CreateComponent<CombatText>(CoreUiAssetsLoader::CombatText,
                                                                  position);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("combat text: ") + error.what());
        return nullptr;
    }
    if (number == nullptr)
    {
        engine::Log::Error(std::string("combat text: the template \"") +
                           CoreUiAssetsLoader::CombatText + "\" carries no CombatText");
        return nullptr;
    }
    number->Message(message);
    number->Recycle();
    return number;
}

engine::SceneObject& CombatText::BuildTemplate(engine::SceneManager& scenes,
                                               const engine::Sprite* pingSprite)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::CombatText);
    root.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // A number never takes a tap meant for the unit under it.
    group.SetBlocksRaycasts(false);
    auto& number = root.AddComponent<CombatText>();

    engine::SceneObject& ping = scenes.CreateObject("Ping", root);
    auto& pingImage = ping.AddComponent<engine::Image>();
    pingImage.SetSprite(pingSprite);
    pingImage.GetRectTransform().SetSize({160.0f, 160.0f});
    ping.SetActive(false);

    engine::SceneObject& text = scenes.CreateObject("Text", root);
    auto& label = text.AddComponent<engine::TextLabel>();
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetWrapping(false);
    label.GetRectTransform().SetSize({800.0f, 260.0f});

    number.Ping = engine::Handle<engine::Image>(pingImage);
    number.Text = engine::Handle<engine::TextGraphic>(label);
    number.Group = engine::Handle<engine::CanvasGroup>(group);
    number.Recycle();
    return root;
}

void CombatText::Recycle()
{
    _targetColor = engine::Color::White();
    if (engine::TextGraphic* text = Text.Get(); text != nullptr)
    {
        text->SetColor(engine::Color::White());
        text->SetFontSize(RECYCLED_FONT_SIZE);
    }
    if (auto* group = Object().GetComponent<engine::CanvasGroup>(); group != nullptr)
    {
        group->SetAlpha(1.0f);
    }
}

CombatText& CombatText::Color(engine::Color color)
{
    _targetColor = color;
    if (engine::TextGraphic* text = Text.Get(); text != nullptr)
    {
        text->SetColor(color);
    }
    return *this;
}

CombatText& CombatText::Message(std::string_view message)
{
    if (engine::TextGraphic* text = Text.Get(); text != nullptr)
    {
        text->SetText(message);
    }
    return *this;
}

CombatText& CombatText::Size(int size)
{
    if (engine::TextGraphic* text = Text.Get(); text != nullptr)
    {
        text->SetFontSize(static_cast<float>(size));
    }
    return *this;
}

CombatText& CombatText::Show()
{
    CoroutineHandler::Instance().StartRoutine(Animate(engine::Handle<CombatText>(this)));
    return *this;
}

void CombatText::OnDisable()
{
    _drift.Kill();
}

engine::Routine CombatText::Animate(engine::Handle<CombatText> number)
{
    if (!number)
    {
        co_return;
    }
    engine::Tweens& tweens = TweensOf(*number);
    engine::SceneObject& object = number->Object();
    engine::TextGraphic* text = number->Text.Get();
    engine::CanvasGroup* group = number->Group.Get();

    // 1. A red flash from nothing.
    if (text != nullptr)
    {
        text->SetColor(FLASH);
    }
    object.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    if (group != nullptr)
    {
        group->SetAlpha(1.0f);
    }

    // 2. The burst behind it.
    if (engine::Image* ping = number->Ping.Get(); ping != nullptr)
    {
        engine::SceneObject& pingObject = ping->Object();
        pingObject.SetActive(true);
        pingObject.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        const engine::Handle<engine::SceneObject> burst(pingObject);
        engine::ScaleTo(tweens, pingObject, PING_SCALE, PING_SECONDS)
            .SetEase(engine::Ease::OutBack)
            .OnComplete(
                [burst]
                {
                    if (engine::SceneObject* live = burst.Get(); live != nullptr)
                    {
                        live->SetActive(false);
                    }
                });
    }

    // 3. The sideways drift, from the engine's generator rather than the run's, on top of
    // every other move.
    const int degrees =
        object.Manager().GetEngine().GetTweens().GetRandom().Next(DRIFT_ANGLE_MIN, DRIFT_ANGLE_END);
    const float angle = static_cast<float>(degrees) * DEGREES_TO_RADIANS;
    number->_drift =
        engine::BlendableLocalMoveBy(
            tweens, object, {std::cos(angle) * DRIFT_WIDTH, std::sin(angle) * DRIFT_HEIGHT, 0.0f},
            DRIFT_SECONDS)
            .GetHandle();

    // 4. The pop-up.
    const float scaleUpTime = number->ScaleUpTime;
    engine::ScaleTo(tweens, object, number->ScaleAmount, scaleUpTime)
        .SetEase(engine::Ease::InQuint);
    co_await engine::WaitSeconds(scaleUpTime);
    if (!number)
    {
        co_return;
    }

    // 5. Back to its size.
    engine::ScaleTo(tweens, object, 1.0f, SETTLE_SECONDS);
    co_await engine::WaitSeconds(number->DelayAfterScaleUp);
    if (!number)
    {
        co_return;
    }

    // 6. Its own colour, and the fall that fades it out towards its end. The fall adds to the
    // drift instead of overriding it, so the number keeps leaning to its side as it drops.
    const float gravityDuration = number->GravityDuration;
    if (engine::TextGraphic* label = number->Text.Get(); label != nullptr)
    {
        engine::ColorTo(tweens, *label, number->_targetColor, COLOR_SECONDS);
    }
    if (engine::CanvasGroup* fade = number->Group.Get(); fade != nullptr)
    {
        engine::FadeTo(tweens, *fade, 0.0f, (1.0f - FADE_START) * gravityDuration)
            .SetDelay(FADE_START * gravityDuration);
    }
    const engine::TweenHandle fall =
        engine::BlendableLocalMoveBy(tweens, object, {0.0f, -number->GravityAmount, 0.0f},
                                     gravityDuration)
            .SetEase(engine::Ease::InQuart)
            .GetHandle();
    co_await fall;
    if (!number)
    {
        co_return;
    }

    // 7. Back to the pool.
    number->Object().SetActive(false);
}

} // namespace game
