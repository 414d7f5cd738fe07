#include "ui/chrome/ErrorMessageView.h"

#include "audio/Sounds.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/Effect.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"

namespace game
{
namespace
{

constexpr engine::Vec2 TOAST_SIZE{1100.0f, 150.0f};
constexpr engine::Vec2 MESSAGE_SIZE{1040.0f, 130.0f};
constexpr float MESSAGE_FONT_SIZE = 46.0f;
// A message of three or four lines, or one long word, sets itself smaller to stay in the toast.
constexpr float MESSAGE_FLOOR = 26.0f;

} // namespace

ErrorMessageView* ErrorMessageView::Create()
{
    ErrorMessageView* toast = ChromeTemplates::Take<ErrorMessageView>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::ERROR_MESSAGE, "toast", true);
    if (toast == nullptr)
    {
        return nullptr;
    }
    toast->Color(ERROR_COLOR);
    return toast;
}

engine::SceneObject& ErrorMessageView::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::ERROR_MESSAGE);
    auto& ground = root.AddComponent<engine::Image>();
    ground.SetSprite(ChromeTemplates::CoreSprite("panel_dark"));
    ground.SetRaycastTarget(false);
    ground.GetRectTransform().SetSizeDelta(TOAST_SIZE);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    // A toast never takes a tap meant for what lies under it.
    group.SetBlocksRaycasts(false);

    engine::SceneObject& text = scenes.CreateObject("Message", root);
    auto& label = text.AddComponent<engine::TextLabel>();
    label.GetRectTransform().SetSizeDelta(MESSAGE_SIZE);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetFontSize(MESSAGE_FONT_SIZE);
    label.SetShrinkFloor(MESSAGE_FLOOR);
    label.SetRaycastTarget(false);

    auto& toast = root.AddComponent<ErrorMessageView>();
    toast._canvasGroup = &group;
    toast._message = &label;
    return root;
}

engine::TextGraphic* ErrorMessageView::Message() const
{
    return _message.Get();
}

engine::CanvasGroup* ErrorMessageView::Group() const
{
    return _canvasGroup.Get();
}

ErrorMessageView& ErrorMessageView::Color(engine::Color color)
{
    if (engine::TextGraphic* message = _message.Get())
    {
        message->SetColor(color);
    }
    return *this;
}

ErrorMessageView& ErrorMessageView::Show(std::string_view message,
                                         const std::optional<std::string>& customSound,
                                         double duration, bool isError)
{
    if (!customSound.has_value() || customSound->empty())
    {
        Sounds::PlaySound(Sounds::ERROR);
    }
    else
    {
        Sounds::PlaySound(*customSound);
    }

    engine::SceneObject& object = Object();
    ChromeTemplates::CentreOnCanvas(object);
    object.SetAsLastSibling();

    if (engine::TextGraphic* text = _message.Get())
    {
        text->SetText(message);
    }
    if (engine::CanvasGroup* group = _canvasGroup.Get())
    {
        engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
        tweens.Kill(object);
        group->SetAlpha(0.0f);
        const engine::Handle<engine::SceneObject> toast(object);
        engine::Sequence& show = tweens.CreateSequence();
        show.Append(engine::FadeTo(tweens, *group, 1.0f, FADE_SECONDS))
            .AppendInterval(duration)
            .Append(engine::FadeTo(tweens, *group, 0.0f, FADE_SECONDS))
            .AppendCallback(
                [toast]
                {
                    if (engine::SceneObject* live = toast.Get())
                    {
                        live->SetActive(false);
                    }
                });
        show.SetIgnoreTimeScale();
    }
    else
    {
        object.SetActive(false);
    }

    if (isError)
    {
        Effect::NotifyOnErrorUiShown();
    }
    else if (!customSound.has_value())
    {
        Sounds::PlayVelkinVo(Sounds::Velkin::VO_GEN_ERROR);
    }
    return *this;
}

} // namespace game
