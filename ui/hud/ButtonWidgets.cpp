#include "ui/hud/ButtonWidgets.h"

#include "audio/Sounds.h"
#include "core/DebounceHelper.h"
#include "core/MiscUtil.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/SubDungeon.h"
#include "presenters/OnlineDialogs.h"
#include "rules/ScoreUtil.h"
#include "text/StringResource.h"
#include "text/strings/Prestige.h"
#include "text/strings/Scoring.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/runend/RunRecord.h"

#include <string>

namespace game
{
namespace
{

// In the units of the interface canvas, from the screen's lower left corner: the narrator's
// coat ends some 118 above the bottom edge and his staff some 210 right of the left edge; the
// belt begins some 650 right of it.
constexpr engine::Vec2 INFO_CORNER{80.0f, 34.0f};
constexpr engine::Vec2 INFO_SIZE{560.0f, 74.0f};
constexpr float NAME_SIZE = 28.0f;
constexpr float SCORE_SIZE = 26.0f;
constexpr float SCORE_WIDTH = 250.0f;
constexpr float LINE_HEIGHT = 1.25f;
constexpr float LINE_GAP = 6.0f;

} // namespace

void ScaleButtonBehavior::OnCreate()
{
    _startingScale = GetTransform().LocalScale();
}

void ScaleButtonBehavior::Swell(bool isSwollen)
{
    const float factor = isSwollen ? DEFAULT_SCALE : 1.0f;
    const engine::Vec3 scale = GetTransform().LocalScale();
    GetTransform().SetLocalScale({_startingScale.x * factor, _startingScale.y * factor, scale.z});
}

void ScaleButtonBehavior::OnPointerEnter(const engine::PointerEventData& /*event*/)
{
    Swell(true);
}

void ScaleButtonBehavior::OnPointerUp(const engine::PointerEventData& /*event*/)
{
    if (ShouldPlayDefaultClick)
    {
        Sounds::PlaySound(Sounds::BUTTON_CLICK);
    }
    Swell(true);
}

void ScaleButtonBehavior::OnPointerExit(const engine::PointerEventData& /*event*/)
{
    Swell(false);
}

void ScaleButtonBehavior::OnPointerDown(const engine::PointerEventData& /*event*/)
{
    Swell(false);
}

void BasicButton::OnCreate()
{
    if (auto* button = Object().GetComponent<engine::Button>())
    {
        button->OnClick().Clear();
        button->OnClick().Subscribe([] { Sounds::PlaySound(Sounds::BUTTON_CLICK); });
    }
}

void TextButton::OnCreate()
{
    _text = Object().GetComponent<engine::TextGraphic>();
    if (engine::TextGraphic* text = _text.Get())
    {
        _textColor = text->GetColor();
    }
}

void TextButton::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    if (onClick)
    {
        const std::function<void()> action = onClick;
        action();
    }
}

void TextButton::OnPointerEnter(const engine::PointerEventData& /*event*/)
{
    if (engine::TextGraphic* text = _text.Get())
    {
        text->SetColor(HOVER_COLOR);
    }
}

void TextButton::OnPointerExit(const engine::PointerEventData& /*event*/)
{
    if (engine::TextGraphic* text = _text.Get())
    {
        text->SetColor(_textColor);
    }
}

void HoldButton::OnCreate()
{
    _image = Object().GetComponent<engine::Image>();
    _button = Object().GetComponent<engine::Button>();
    if (engine::Button* button = _button.Get())
    {
        button->SetInteractable(false);
    }
}

void HoldButton::OnPointerDown(const engine::PointerEventData& /*event*/)
{
    _isDown = true;
}

void HoldButton::OnPointerUp(const engine::PointerEventData& /*event*/)
{
    _isDown = false;
    _elapsedTime = 0.0;
    if (engine::Image* image = _image.Get())
    {
        image->SetFillAmount(0.0f);
    }
}

void HoldButton::OnUpdate()
{
    if (!_isDown)
    {
        return;
    }
    _elapsedTime += GetTime().DeltaTime();
    engine::Image* image = _image.Get();
    if (image != nullptr)
    {
        image->SetFillAmount(static_cast<float>(_elapsedTime / REQUIRED_HOLD_TIME_SECONDS));
    }
    if (_elapsedTime <= REQUIRED_HOLD_TIME_SECONDS)
    {
        return;
    }
    // Fires once per hold, even while the pointer stays down.
    _isDown = false;
    _elapsedTime = 0.0;
    if (image != nullptr)
    {
        image->SetFillAmount(0.0f);
    }
    if (engine::Button* button = _button.Get())
    {
        button->SetInteractable(true);
        button->Invoke();
        button->SetInteractable(false);
    }
}

void SetCanvasGroupAlphaBehavior::Recycle()
{
    if (auto* group = Object().GetComponent<engine::CanvasGroup>())
    {
        group->SetAlpha(1.0f);
    }
}

engine::SceneObject& CoreIconWithText::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::CORE_ICON_WITH_TEXT);
    root.AddComponent<engine::RectTransform>().SetSize({120.0f, 150.0f});
    // An icon may be faded out on its way; handed out again it starts opaque.
    root.AddComponent<engine::CanvasGroup>();
    ChromeTemplates::RecycleOnReuse(root, root.AddComponent<SetCanvasGroupAlphaBehavior>());
    auto& view = root.AddComponent<CoreIconWithText>();
    engine::SceneObject& icon = scenes.CreateObject("icon", root);
    auto& image = icon.AddComponent<engine::Image>();
    image.GetRectTransform().SetSizeDelta({96.0f, 96.0f});
    image.GetRectTransform().SetAnchoredPosition({0.0f, 20.0f});
    image.SetRaycastTarget(false);
    view.Icon = image;
    engine::SceneObject& caption = scenes.CreateObject("text", root);
    auto& label = caption.AddComponent<engine::TextLabel>();
    label.GetRectTransform().SetSizeDelta({120.0f, 48.0f});
    label.GetRectTransform().SetAnchoredPosition({0.0f, -50.0f});
    label.SetFontSize(40.0f);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
    view.Text = label;
    return root;
}

CoreIconWithText* CoreIconWithText::Create(std::string_view coreAssetName, const std::string& value,
                                           engine::Color textColor)
{
    auto* view = ChromeTemplates::Take<CoreIconWithText>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::CORE_ICON_WITH_TEXT, "icon with text");
    if (view == nullptr)
    {
        return nullptr;
    }
    if (engine::Image* icon = view->Icon.Get())
    {
        icon->SetSprite(ChromeTemplates::CoreSprite(coreAssetName));
    }
    if (engine::TextGraphic* text = view->Text.Get())
    {
        text->SetText(value);
        text->SetColor(textColor);
    }
    return view;
}

engine::SceneObject& GameInfoWidget::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::GameInfoWidget);
    auto& rect = root.AddComponent<engine::RectTransform>();
    // Along the bottom left of the screen, in the strip below the narrator's coat and left of
    // the belt, inset from the corner where nothing the player reads may sit: the dungeon's name
    // above, the score and the prestige level side by side below it.
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta(INFO_SIZE);
    auto& widget = root.AddComponent<GameInfoWidget>();
    // A line by its left edge and its bottom from the widget's corner, its width and font size.
    const auto line = [&scenes, &root](const char* name, engine::Vec2 corner, float width,
                                       float size) -> engine::TextGraphic&
    {
        engine::SceneObject& object = scenes.CreateObject(name, root);
        engine::TextGraphic* label = nullptr;
        if (std::string_view(name) == "score")
        {
            label = &object.AddComponent<engine::TextLabel>();
        }
        else
        {
            label = &object.AddComponent<engine::RichTextLabel>();
        }
        const engine::Vec2 box{width, size * LINE_HEIGHT};
        label->GetRectTransform().SetSizeDelta(box);
        label->GetRectTransform().SetAnchoredPosition(
            {corner.x + box.x / 2.0f - INFO_SIZE.x / 2.0f,
             corner.y + box.y / 2.0f - INFO_SIZE.y / 2.0f});
        label->SetFontSize(size);
        // A long name or modifier sets itself smaller rather than reach the coat or the belt.
        label->SetShrinkFloor(size * 0.6f);
        label->SetColor(ArtPalette::BONE);
        label->SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
        return *label;
    };
    const float lowerLine = SCORE_SIZE * LINE_HEIGHT;
    widget.DungeonName = static_cast<engine::RichTextLabel*>(
        &line("dungeon-name", {0.0f, lowerLine + LINE_GAP}, INFO_SIZE.x, NAME_SIZE));
    widget.PrestigeLevel = static_cast<engine::RichTextLabel*>(
        &line("prestige", {SCORE_WIDTH + LINE_GAP, 0.0f}, INFO_SIZE.x - SCORE_WIDTH - LINE_GAP,
              SCORE_SIZE));
    engine::TextGraphic& score = line("score", {0.0f, 0.0f}, SCORE_WIDTH, SCORE_SIZE);
    score.SetColor(ArtPalette::GOLD);
    // A tap on the score opens its breakdown for the run as it stands, once however hammered.
    score.Object().AddComponent<TextButton>().onClick = []
    {
        DebounceHelper::Dedupe(SCORE_DEBOUNCE_KEY,
                               []
                               {
                                   Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                   if (const GameState* meta = CurrentRun::Meta())
                                   {
                                       OnlineDialogs::Get().OpenScoreBreakdown(
                                           RunRecord::FromMetaState(*meta));
                                   }
                               });
    };
    widget.score = score;
    return root;
}

GameInfoWidget* GameInfoWidget::Instance()
{
    GameInfoWidget* live = _instance.Get();
    if (live != nullptr && !live->Object().IsBeingDestroyed())
    {
        return live;
    }
    // The shape of the screen when the widget is first made decides its template for good.
    const char* path = MiscUtil::IsLandscape() ? DungeonPrefabAssets::GameInfoWidget
                                               : DungeonPrefabAssets::MobileGameInfoWidget;
    auto* made =
        ChromeTemplates::Take<GameInfoWidget>(Assets::DungeonTemplatesLoader, path, "game info");
    if (made == nullptr)
    {
        return nullptr;
    }
    engine::SceneObject& object = made->Object();
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* canvas = directory->UiSpaceCanvasObject())
        {
            object.SetParent(canvas, false);
        }
    }
    if (auto* rect = object.GetComponent<engine::RectTransform>())
    {
        rect->SetAnchoredPosition(INFO_CORNER);
    }
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    _instance = made;
    return made;
}

void GameInfoWidget::Sync()
{
    if (GameInfoWidget* widget = _instance.Get())
    {
        widget->SyncTexts();
    }
}

void GameInfoWidget::SyncTexts()
{
    const GameState* meta = CurrentRun::Meta();
    if (CurrentRun::Dungeon() == nullptr || meta == nullptr)
    {
        return;
    }
    if (engine::RichTextLabel* name = DungeonName.Get())
    {
        const SubDungeon* dungeon = meta->CurrentDungeon();
        name->SetText(dungeon != nullptr ? dungeon->Name : std::string());
    }
    if (engine::RichTextLabel* level = PrestigeLevel.Get())
    {
        level->Object().SetActive(meta->PrestigeLevel > 0);
        level->SetText(
            StringResource::Format(StringResource::Prestige::NEW_GAME_PLUS, meta->PrestigeLevel));
        if (meta->CustomModifiers != nullptr)
        {
            level->Object().SetActive(true);
            level->SetText(meta->CustomModifiers->Name);
        }
    }
    if (engine::TextGraphic* text = score.Get())
    {
        text->SetText(StringResource::Scoring::Score + ": " +
                      std::to_string(ScoreUtil::GetTotalScore(*meta)));
    }
}

void GameInfoWidget::Show(bool force)
{
    if (!MiscUtil::IsLandscape() && !force)
    {
        return;
    }
    GameInfoWidget* widget = Instance();
    if (widget == nullptr)
    {
        return;
    }
    engine::SceneObject& object = widget->Object();
    object.SetActive(true);
    widget->SyncTexts();
    if (!MiscUtil::IsLandscape())
    {
        if (auto* rect = object.GetComponent<engine::RectTransform>())
        {
            rect->SetAnchoredPosition(INFO_CORNER);
        }
        object.GetTransform().SetLocalScale({PORTRAIT_SCALE, PORTRAIT_SCALE, 1.0f});
        object.SetAsLastSibling();
    }
    engine::Tweens& tweens = widget->Scenes().GetEngine().GetTweens();
    for (engine::RichTextLabel* text : {widget->DungeonName.Get(), widget->PrestigeLevel.Get()})
    {
        if (text != nullptr)
        {
            text->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
            engine::FadeTo(tweens, *text, 1.0f, FADE_SECONDS);
        }
    }
}

void GameInfoWidget::Hide()
{
    if (GameInfoWidget* widget = _instance.Get())
    {
        widget->Object().SetActive(false);
    }
}

} // namespace game
