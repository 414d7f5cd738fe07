#include "ui/hud/InfoBehaviours.h"

#include "core/DebounceHelper.h"
#include "core/KeyboardManager.h"
#include "core/MiscUtil.h"
#include "core/Stat.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/DungeonHud.h"
#include "presenters/TileToolTip.h"
#include "text/TextCase.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/hud/VelkinsNotes.h"
#include "ui/views/MonsterView.h"
#include "ui/views/TileView.h"

namespace game
{
namespace
{

Tile* TileOf(const engine::SceneObject& object)
{
    const auto* view = object.GetComponent<TileView>();
    return view != nullptr ? view->GetTile() : nullptr;
}

} // namespace

void ShowInfoInBeltBehavior::OnStart()
{
    _tileView = Object().GetComponent<TileView>();
}

void ShowInfoInBeltBehavior::ShowTile(double seconds)
{
    TileView* view = _tileView.Get();
    Tile* tile = view != nullptr ? view->GetTile() : nullptr;
    TileToolTip* tooltip = TileToolTip::Instance();
    if (tile != nullptr && tooltip != nullptr)
    {
        tooltip->Show(*tile, seconds);
    }
}

void ShowInfoInBeltBehavior::OnPointerDown(const engine::PointerEventData& /*event*/)
{
    _clicked = false;
    _isPointerDown = true;
    ShowTile(PRESS_SECONDS);
}

void ShowInfoInBeltBehavior::OnUpdate()
{
    if (!_isPointerDown)
    {
        return;
    }
    _pointerDownDuration += GetTime().DeltaTime();
    if (_pointerDownDuration >= TRIGGER_DURATION && !_isTriggered)
    {
        _isTriggered = true;
        ShowTile(TileToolTip::UNTIL_DISMISSED);
    }
}

void ShowInfoInBeltBehavior::OnPointerUp(const engine::PointerEventData& /*event*/)
{
    _isPointerDown = false;
    _isTriggered = false;
    _pointerDownDuration = 0.0;
}

void ShowInfoInBeltBehavior::OnPointerEnter(const engine::PointerEventData& /*event*/)
{
    _clicked = false;
    ShowTile(TileToolTip::UNTIL_DISMISSED);
}

void ShowInfoInBeltBehavior::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    _clicked = true;
}

void ShowInfoInBeltBehavior::OnPointerExit(const engine::PointerEventData& /*event*/)
{
    if (_clicked)
    {
        return;
    }
    if (TileToolTip* tooltip = TileToolTip::Instance())
    {
        tooltip->Dismiss(true);
    }
}

void ShowInfoOnHoverBehavior::OnPointerEnter(const engine::PointerEventData& /*event*/)
{
    if (Tile* tile = TileOf(Object()))
    {
        ShowTile(*tile);
    }
}

void ShowInfoOnHoverBehavior::OnPointerExit(const engine::PointerEventData& /*event*/)
{
    if (Tile* tile = TileOf(Object()))
    {
        HideTile(*tile);
    }
}

void ShowInfoOnHoverBehavior::ShowTile(Tile& tile)
{
    TileToolTip* tooltip = TileToolTip::Instance();
    if (InputManager::UsingMouse && tooltip != nullptr)
    {
        tooltip->Show(tile, HOVER_SECONDS);
    }
}

void ShowInfoOnHoverBehavior::HideTile(const Tile& tile)
{
    TileToolTip* tooltip = TileToolTip::Instance();
    if (!InputManager::UsingMouse || tooltip == nullptr)
    {
        return;
    }
    // A tooltip another source has taken over meanwhile is left alone.
    if (tooltip->CurrentTitle() == TextCase::ToUpper(tile.Name))
    {
        tooltip->Dismiss(false);
    }
}

void ShowTileInfoBehavior::OnStart()
{
    _tileView = Object().GetComponent<TileView>();
}

void ShowTileInfoBehavior::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    if (TileView* view = _tileView.Get())
    {
        Clicked.Raise(*view);
    }
}

void ShowMonsterInfoOnTap::OnCreate()
{
    _monsterView = Object().GetComponentInParent<MonsterView>();
}

void ShowMonsterInfoOnTap::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    MonsterView* view = _monsterView.Get();
    Tile* tile = view != nullptr ? view->GetTile() : nullptr;
    const Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
    if (monster == nullptr || monster->Hp == nullptr || monster->Hp->Current() <= 0)
    {
        return;
    }
    const engine::Handle<ShowMonsterInfoOnTap> self(this);
    DebounceHelper::Instance().Debounce(DEBOUNCE_KEY,
                                        [self]
                                        {
                                            if (ShowMonsterInfoOnTap* live = self.Get())
                                            {
                                                live->Inspect();
                                            }
                                        });
}

void ShowMonsterInfoOnTap::Inspect()
{
    MonsterView* view = _monsterView.Get();
    Tile* tile = view != nullptr ? view->GetTile() : nullptr;
    Monster* live = tile != nullptr ? tile->AsMonster() : nullptr;
    if (live == nullptr)
    {
        return;
    }
    // The notes draw their own copy of the monster, which follows the live hit points, and the
    // pattern beside them shows the live monster's attack to come.
    const bool hidesBar = !MiscUtil::IsLandscape();
    if (hidesBar)
    {
        DungeonHud::Get().HideSettingsBar();
    }
    if (VelkinsNotes* notes = VelkinsNotes::Create(live->shared_from_this()))
    {
        // The bar comes back with the notes closed only where no dungeon is being played.
        if (hidesBar)
        {
            notes->dismissAction = &SettingsBar::ShowOutsideDungeon;
        }
        notes->Show();
    }
}

engine::SceneObject* SmallSimpleTooltipView::Create(const std::string& message,
                                                    engine::Vec3 position)
{
    auto* view = ChromeTemplates::Take<SmallSimpleTooltipView>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::SMALL_SIMPLE_TOOLTIP, "small tooltip", true,
        position);
    if (view == nullptr)
    {
        return nullptr;
    }
    engine::SceneObject& object = view->Object();
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* above = directory->AboveDungeon.Get())
        {
            object.SetParent(above, true);
        }
    }
    object.GetTransform().SetPosition(position);
    if (engine::TextGraphic* text = view->Text.Get())
    {
        text->SetText(message);
    }
    return &object;
}

engine::SceneObject& SmallSimpleTooltipView::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::SMALL_SIMPLE_TOOLTIP);
    root.AddComponent<engine::RectTransform>().SetSize({420.0f, 110.0f});
    auto& view = root.AddComponent<SmallSimpleTooltipView>();
    auto& back = root.AddComponent<engine::Image>();
    back.SetSprite(ChromeTemplates::CoreSprite("panel_dark"));
    back.SetColor({1.0f, 1.0f, 1.0f, 0.95f});
    back.SetRaycastTarget(false);
    engine::SceneObject& line = scenes.CreateObject("text", root);
    auto& label = line.AddComponent<engine::TextLabel>();
    label.GetRectTransform().SetSizeDelta({390.0f, 90.0f});
    label.SetFontSize(36.0f);
    label.SetColor(engine::Color::White());
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
    view.Text = label;
    return root;
}

void ShowInfoBehavior::OnPointerDown(const engine::PointerEventData& /*event*/)
{
    ShowInfo();
}

void ShowInfoBehavior::OnPointerUp(const engine::PointerEventData& /*event*/)
{
    HideInfo();
}

void ShowInfoBehavior::OnPointerEnter(const engine::PointerEventData& /*event*/)
{
    ShowInfo();
}

void ShowInfoBehavior::OnPointerExit(const engine::PointerEventData& /*event*/)
{
    HideInfo();
}

engine::SceneObject* ShowInfoBehavior::Tooltip() const
{
    return _tooltip.Get();
}

void ShowInfoBehavior::ShowInfo()
{
    if (_isShowingInfoMessage)
    {
        return;
    }
    _isShowingInfoMessage = true;
    const engine::Vec3 above =
        Object().GetTransform().Position() + engine::Vec3{0.0f, TOOLTIP_RISE, 0.0f};
    _tooltip = SmallSimpleTooltipView::Create(Message, above);
}

void ShowInfoBehavior::HideInfo()
{
    _isShowingInfoMessage = false;
    _isShownFromTap = false;
    if (engine::SceneObject* tooltip = _tooltip.Get())
    {
        tooltip->Manager().Destroy(*tooltip);
    }
    _tooltip = nullptr;
}

TooltipWithTitleView* TooltipWithTitleView::Create(const std::string& title,
                                                   const std::string& description,
                                                   engine::SceneObject& parent)
{
    auto* view = ChromeTemplates::Take<TooltipWithTitleView>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::TOOLTIP_WITH_TITLE, "tooltip with title");
    if (view == nullptr)
    {
        return nullptr;
    }
    view->Object().SetParent(&parent, false);
    view->Object().GetTransform().SetLocalPosition({0.0f, RISE, 0.0f});
    if (engine::TextGraphic* text = view->Title.Get())
    {
        text->SetText(title);
    }
    if (engine::RichTextLabel* text = view->Description.Get())
    {
        text->SetText(description);
    }
    return view;
}

engine::SceneObject& TooltipWithTitleView::BuildTemplate(engine::SceneManager& scenes)
{
    constexpr engine::Vec2 SIZE{600.0f, 260.0f};
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::TOOLTIP_WITH_TITLE);
    root.AddComponent<engine::RectTransform>().SetSize(SIZE);
    auto& back = root.AddComponent<engine::Image>();
    back.SetSprite(ChromeTemplates::CoreSprite("panel_dark"));
    back.SetRaycastTarget(false);
    auto& view = root.AddComponent<TooltipWithTitleView>();
    engine::SceneObject& titleObject = scenes.CreateObject("title", root);
    auto& title = titleObject.AddComponent<engine::TextLabel>();
    title.GetRectTransform().SetSizeDelta({SIZE.x - 40.0f, 60.0f});
    title.GetRectTransform().SetAnchoredPosition({0.0f, 80.0f});
    title.SetFontSize(40.0f);
    title.SetColor(ArtPalette::GOLD);
    title.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    title.SetRaycastTarget(false);
    view.Title = title;
    engine::SceneObject& bodyObject = scenes.CreateObject("description", root);
    auto& body = bodyObject.AddComponent<engine::RichTextLabel>();
    body.GetRectTransform().SetSizeDelta({SIZE.x - 40.0f, 150.0f});
    body.GetRectTransform().SetAnchoredPosition({0.0f, -30.0f});
    body.SetFontSize(32.0f);
    body.SetColor(ArtPalette::BONE);
    body.SetWrapping(true);
    body.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Top);
    view.Description = body;
    return root;
}

InfoBoxView& InfoBoxView::Build(engine::SceneManager& scenes, engine::SceneObject& parent)
{
    engine::SceneObject& root = scenes.CreateObject("InfoBox", parent);
    root.AddComponent<engine::RectTransform>().SetSize({700.0f, 120.0f});
    auto& group = root.AddComponent<engine::CanvasGroup>();
    auto& back = root.AddComponent<engine::Image>();
    back.SetSprite(ChromeTemplates::CoreSprite("panel_dark"));
    back.SetRaycastTarget(false);
    engine::SceneObject& line = scenes.CreateObject("text", root);
    auto& label = line.AddComponent<engine::TextLabel>();
    label.GetRectTransform().SetSizeDelta({660.0f, 100.0f});
    label.SetFontSize(36.0f);
    label.SetColor(engine::Color::White());
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetRaycastTarget(false);
    auto& view = root.AddComponent<InfoBoxView>();
    view.Root = group;
    view.InfoText = label;
    root.AddComponent<InfoBoxManager>();
    root.SetActive(false);
    return view;
}

void InfoBoxView::Show(const std::string& text)
{
    Object().SetActive(true);
    if (engine::TextGraphic* label = InfoText.Get())
    {
        label->SetText(text);
    }
}

void InfoBoxView::Hide()
{
    Object().SetActive(false);
}

} // namespace game
