#include "ui/hud/VelkinsNotes.h"

#include "audio/Sounds.h"
#include "core/MiscUtil.h"
#include "core/Stat.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/TileExt.h"
#include "presenters/TopBar.h"
#include "text/Colors.h"
#include "text/TextCase.h"
#include "text/strings/Velkin.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ShadeView.h"
#include "ui/common/KeywordHelper.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/AttackPatternViews.h"
#include "ui/views/PrimaryAttributeRenderer.h"
#include "ui/views/TileView.h"

#include <utility>

namespace game
{
namespace
{

using engine::SceneManager;
using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 SHEET_SIZE{1500.0f, 1000.0f};
constexpr float TEXT_X = 250.0f;
constexpr float TEXT_WIDTH = 760.0f;
// Large enough to read, small enough to leave the attack pattern and the keyword panel beside it.
constexpr float SHEET_SCALE = 1.25f;

SceneObject& Part(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 size,
                  Vec2 position)
{
    SceneObject& child = scenes.CreateObject(std::move(name), parent);
    auto& rect = child.AddComponent<engine::RectTransform>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return child;
}

template <class Label>
Label& Text(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 size, Vec2 position,
            float fontSize, engine::Color color)
{
    auto& label = Part(scenes, parent, std::move(name), size, position).AddComponent<Label>();
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetWrapping(true);
    return label;
}

} // namespace

SceneObject& VelkinsNotes::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::VELKINS_NOTES);
    root.AddComponent<engine::RectTransform>().SetSize(SHEET_SIZE);
    SceneObject& container = Part(scenes, root, "sheet", SHEET_SIZE, {});
    auto& sheet = container.AddComponent<engine::Image>();
    sheet.SetSprite(ChromeTemplates::CoreSprite("parchment"));
    sheet.SetColor(ArtPalette::PARCHMENT);
    const engine::Color ink = Colors::Text::DarkBrownText;
    auto& title =
        Text<engine::TextLabel>(scenes, container, "title", {SHEET_SIZE.x - 120.0f, 90.0f},
                                {0.0f, SHEET_SIZE.y / 2.0f - 90.0f}, 64.0f, ink);
    SceneObject& anchor = Part(scenes, container, "tile", {300.0f, 400.0f}, {-430.0f, -30.0f});
    anchor.GetTransform().SetLocalScale({TILE_SCALE, TILE_SCALE, 1.0f});
    auto& name = Text<engine::TextLabel>(scenes, container, "name", {TEXT_WIDTH, 80.0f},
                                         {TEXT_X, 220.0f}, 64.0f, ArtPalette::BRASS_DARK);
    auto& description = Text<engine::RichTextLabel>(
        scenes, container, "description", {TEXT_WIDTH, 360.0f}, {TEXT_X, -10.0f}, 54.0f, ink);
    auto& flavor = Text<engine::RichTextLabel>(scenes, container, "flavor", {TEXT_WIDTH, 120.0f},
                                               {TEXT_X, -280.0f}, 38.0f, ArtPalette::STEEL_DARK);
    SceneObject& boss =
        Part(scenes, container, "boss-warning", {120.0f, 120.0f}, {-640.0f, 330.0f});
    auto& badge = boss.AddComponent<engine::Image>();
    badge.SetSprite(ChromeTemplates::CoreSprite("doom"));
    badge.SetColor(ArtPalette::BLOOD);
    badge.SetRaycastTarget(false);
    boss.SetActive(false);

    auto& notes = root.AddComponent<VelkinsNotes>();
    notes.Container = container;
    notes.TileAnchor = anchor;
    notes.Title = title;
    notes.Name = name;
    notes.Description = description;
    notes.Flavor = flavor;
    notes.BossWarningWidget = boss;
    ChromeTemplates::RecycleOnReuse(root, notes);
    return root;
}

VelkinsNotes* VelkinsNotes::Create(std::shared_ptr<Tile> tile, const std::string& overrideTitle)
{
    if (tile == nullptr)
    {
        return nullptr;
    }
    auto* notes = ChromeTemplates::Take<VelkinsNotes>(Assets::DungeonTemplatesLoader,
                                                      DungeonPrefabAssets::VELKINS_NOTES, "notes");
    if (notes == nullptr)
    {
        return nullptr;
    }
    notes->InspectedTile = std::move(tile);
    if (engine::TextGraphic* title = notes->Title.Get())
    {
        title->SetText(TextCase::ToUpper(
            overrideTitle.empty() ? StringResource::Velkin::VELKINS_NOTES : overrideTitle));
    }
    notes->dismissAction = nullptr;
    notes->Dismissed.Clear();
    return notes;
}

void VelkinsNotes::Recycle()
{
    ReleaseCopy();
    _shouldRestoreTopBar = false;
    _isOpen = false;
}

VelkinsNotes& VelkinsNotes::Show(UiSpaceBottomBar* bottomBarOverride)
{
    if (_isOpen || InspectedTile == nullptr)
    {
        return *this;
    }
    _isOpen = true;
    Sounds::PlayVelkinVo(Sounds::Velkin::VO_VELKINS_NOTES_OPEN);
    _shouldRestoreTopBar = false;
    if (TopBar* bar = TopBar::Instance())
    {
        _shouldRestoreTopBar = bar->IsShown();
        bar->Dismiss();
    }
    SceneObject& object = Object();
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (SceneObject* parent = directory->MainUi.Get())
        {
            object.SetParent(parent, false);
        }
    }
    object.SetActive(true);
    // Over whatever screen opened the notes (the end of a run shows an unlocked tile's).
    object.SetAsLastSibling();
    _shade = ShadeView::ShowBehind(object, MiscUtil::DismissUi(this));
    UiSpaceBottomBar* bar = bottomBarOverride;
    if (bar == nullptr)
    {
        OkCancelBottomBar* own = OkCancelBottomBar::Create();
        if (own != nullptr)
        {
            if (engine::Button* ok = own->OkButton())
            {
                ok->Object().SetActive(false);
            }
            own->LeftAction = [] { UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL); };
        }
        bar = own;
    }
    OkBar = bar;
    if (bar != nullptr)
    {
        bar->Show();
    }
    Sounds::PlaySound(Sounds::NOTES_OPEN);
    object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    object.GetTransform().SetLocalScale({SHEET_SCALE, SHEET_SCALE, 1.0f});
    if (SceneObject* container = Container.Get())
    {
        engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
        tweens.Kill(*container);
        container->GetTransform().SetLocalPosition({0.0f, SLIDE_DISTANCE, 0.0f});
        engine::LocalMoveTo(tweens, *container, {0.0f, 0.0f, 0.0f}, SLIDE_SECONDS)
            .SetEase(engine::Ease::OutQuart);
    }
    ShowCopy();
    Sync();
    if (Monster* monster = InspectedTile->AsMonster())
    {
        MonsterAttackPatternView::Show(monster, false);
    }
    UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, this);
    return *this;
}

void VelkinsNotes::ShowCopy()
{
    ReleaseCopy();
    std::shared_ptr<Tile> copy = InspectedTile->Copy();
    if (copy == nullptr)
    {
        copy = TileExt::Clone(InspectedTile.get());
    }
    if (copy == nullptr)
    {
        return;
    }
    Monster* live = InspectedTile->AsMonster();
    Monster* shown = copy->AsMonster();
    if (live != nullptr && shown != nullptr && live->Hp != nullptr && shown->Hp != nullptr)
    {
        // The sheet shows the monster's hit points as they are now, and as they change.
        shown->Hp->SetMax(live->Hp->Max());
        shown->Hp->Set(live->Hp->Current());
        const std::weak_ptr<Tile> weakCopy = copy;
        _hpToken = live->Hp->Updated.Subscribe(
            [weakCopy](int current)
            {
                if (const auto tile = weakCopy.lock())
                {
                    tile->AsMonster()->Hp->Set(current);
                    if (View* view = tile->GetView())
                    {
                        view->Sync();
                    }
                }
            });
    }
    DungeonViews::CreateTileView(*copy);
    View* view = copy->GetView();
    if (view == nullptr)
    {
        return;
    }
    if (auto* tileView = dynamic_cast<TileView*>(view);
        tileView != nullptr && copy->AsMonster() == nullptr &&
        tileView->Object().GetComponent<PrimaryAttributeRenderer>() == nullptr)
    {
        PrimaryAttributeRenderer::AddTo(*tileView);
    }
    SceneObject& tileObject = view->Object();
    if (SceneObject* anchor = TileAnchor.Get())
    {
        tileObject.SetParent(anchor, false);
    }
    tileObject.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    tileObject.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    tileObject.SetActive(true);
    view->Sync();
    _tileView = tileObject;
    _copy = std::move(copy);
}

void VelkinsNotes::ReleaseCopy()
{
    if (InspectedTile != nullptr && _hpToken != engine::EventToken{})
    {
        if (Monster* live = InspectedTile->AsMonster(); live != nullptr && live->Hp != nullptr)
        {
            live->Hp->Updated.Unsubscribe(_hpToken);
        }
    }
    _hpToken = {};
    if (SceneObject* tileObject = _tileView.Get())
    {
        if (auto* tileView = tileObject->GetComponent<TileView>())
        {
            tileView->Release();
        }
        if (auto* view = tileObject->GetComponent<View>())
        {
            view->Detach();
        }
        tileObject->SetActive(false);
        tileObject->SetParent(nullptr, false);
        Scenes().Destroy(*tileObject);
    }
    _tileView = nullptr;
    _copy = nullptr;
}

void VelkinsNotes::Sync()
{
    Tile* tile = InspectedTile.get();
    if (tile == nullptr)
    {
        return;
    }
    const Monster* monster = tile->AsMonster();
    if (engine::TextGraphic* name = Name.Get())
    {
        name->SetText(TextCase::ToUpper(tile->Name));
    }
    if (engine::RichTextLabel* description = Description.Get())
    {
        description->SetText(monster != nullptr ? monster->SpecialDescription
                                                : tile->GetDescription());
    }
    if (engine::RichTextLabel* flavor = Flavor.Get())
    {
        flavor->SetText(TextCase::ToUpper(monster != nullptr ? tile->Description : tile->Flavor));
    }
    if (SceneObject* badge = BossWarningWidget.Get())
    {
        badge->SetActive(monster != nullptr && monster->IsBoss);
    }
    if (MiscUtil::IsMobile())
    {
        return;
    }
    const engine::Handle<VelkinsNotes> self(this);
    Scenes()
        .GetEngine()
        .GetTweens()
        .DelayedCall(KEYWORD_DELAY_SECONDS,
                     [self]
                     {
                         VelkinsNotes* live = self.Get();
                         if (live != nullptr && live->_isOpen &&
                             live->Description.Get() != nullptr &&
                             !live->Description->Links().empty())
                         {
                             KeywordHelper::Show(*live->Description, &live->Object(), false);
                         }
                     })
        .SetTarget(Object())
        .SetIgnoreTimeScale(true);
}

void VelkinsNotes::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    if (!_isBeingPopped)
    {
        // Closed by other means than a pop of its stack: no screen of it stays behind.
        UiStackManager::Remove(UiStackManager::MAIN_UI_CHANNEL, this);
    }
    ReleaseCopy();
    if (ShadeView* shade = _shade.Get())
    {
        shade->Dismiss();
    }
    _shade = nullptr;
    if (UiSpaceBottomBar* bar = OkBar.Get())
    {
        bar->Dismiss();
    }
    OkBar = nullptr;
    InspectedTile = nullptr;
    MonsterAttackPatternView::Dismiss();
    KeywordHelper::Dismiss(&Object(), false);
    Sounds::PlaySound(Sounds::NOTES_CLOSE);
    if (_shouldRestoreTopBar)
    {
        if (TopBar* bar = TopBar::Instance())
        {
            bar->Show();
        }
    }
    _shouldRestoreTopBar = false;
    Dismissed.Raise();
    if (std::function<void()> action = std::move(dismissAction))
    {
        dismissAction = nullptr;
        action();
    }
    const engine::Handle<VelkinsNotes> self(this);
    Scenes().GetEngine().GetTweens().DelayedCall(0.0,
                                                 [self]
                                                 {
                                                     VelkinsNotes* live = self.Get();
                                                     if (live != nullptr && !live->_isOpen)
                                                     {
                                                         live->Object().SetActive(false);
                                                     }
                                                 });
}

void VelkinsNotes::OnGainFocus()
{
    if (UiSpaceBottomBar* bar = OkBar.Get())
    {
        bar->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void VelkinsNotes::OnLoseFocus()
{
    if (UiSpaceBottomBar* bar = OkBar.Get())
    {
        bar->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

void VelkinsNotes::OnDestroy()
{
    if (_isOpen)
    {
        UiStackManager::Remove(UiStackManager::MAIN_UI_CHANNEL, this);
    }
    ReleaseCopy();
}

} // namespace game
