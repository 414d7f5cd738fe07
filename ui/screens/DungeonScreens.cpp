#include "ui/screens/DungeonScreens.h"

#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetPack.h"
#include "engine/ui/Button.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "presenters/BossIntroScreen.h"
#include "presenters/ReplaceScreenPresenter.h"
#include "presenters/SelectionPresenter.h"
#include "presenters/TopBarPresenter.h"
#include "presenters/headless/HeadlessSelectionPresenter.h"
#include "text/strings/Misc.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/dungeon/DungeonHighlightManager.h"
#include "ui/screens/AcquireTileBar.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/BossIntroScene.h"
#include "ui/screens/DraftScreenView.h"
#include "ui/screens/ReplaceTileScreen.h"
#include "ui/screens/SelectItemScreen.h"

#include <memory>
#include <utility>

namespace game
{
namespace
{

template <engine::SceneObject& (*Build)(engine::SceneManager&)> engine::TemplateBuilder Builder()
{
    return [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
    { return Build(scenes); };
}

constexpr engine::Vec3 CANCEL_OFFSET{-560.0f, 0.0f, 0.0f};
constexpr float CANCEL_SCALE = 2.0f;

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

bool IsOnBoard(const Tile& tile)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Board != nullptr &&
           dungeon->Board->IndexOfTile(&tile) >= 0;
}

// The replace screen behind its seam. Whoever asks while one is open (the take bar and the take
// task both may) waits for that one: the player never sees two.
class DrawnReplaceScreen final : public ReplaceScreenPresenter
{
public:
    void Show(Tile& incoming, Belt& /*belt*/, std::function<void()> dismissed) override
    {
        if (ReplaceTileScreen* open = ReplaceTileScreen::Current())
        {
            open->AddDismissed(std::move(dismissed));
            return;
        }
        ReplaceTileScreen* screen = ReplaceTileScreen::Create(incoming.shared_from_this());
        if (screen == nullptr)
        {
            dismissed();
            return;
        }
        screen->AddDismissed(std::move(dismissed));
        screen->Show();
    }
};

// A cancel button beside the close-up's tile: the way back to the board with the pointer.
void AddCancelButton(SelectItemScreen& screen)
{
    engine::SceneObject* anchor = screen.TileAnchor();
    engine::SceneObject* button =
        anchor != nullptr
            ? ChromeTemplates::TakeObject(Assets::CoreUiAssets, CoreUiAssetsLoader::CANCEL_BUTTON,
                                          "cancel button")
            : nullptr;
    if (button == nullptr)
    {
        return;
    }
    button->SetParent(&screen.Object(), false);
    button->GetTransform().SetLocalPosition(anchor->GetTransform().LocalPosition() + CANCEL_OFFSET);
    button->GetTransform().SetLocalScale({CANCEL_SCALE, CANCEL_SCALE, 1.0f});
    button->SetActive(true);
    const engine::Handle<SelectItemScreen> owner(&screen);
    // The button is the close-up's while it shows; the battle's cancel button comes from the
    // same pool and takes it back in its turn.
    UiStackManager::ClaimTaps(*button, &screen);
    if (auto* press = button->GetComponentInChildren<engine::Button>())
    {
        const engine::Handle<engine::SceneObject> clicked(button);
        press->OnClick().Clear();
        press->OnClick().Subscribe(
            [owner, clicked]
            {
                SelectItemScreen* live = owner.Get();
                const engine::SceneObject* control = clicked.Get();
                if (live != nullptr && live->IsOpen() && control != nullptr &&
                    UiStackManager::MayTap(*control) && live->IsDismissable())
                {
                    Sounds::PlaySound(Sounds::TILE_PUT_DOWN);
                    UiStackManager::Pop(MAIN);
                }
            });
    }
    if (ViewLocator* directory = ViewLocator::Instance())
    {
        directory->CurrentItemScreenCancelButton = button;
    }
    const engine::Handle<engine::SceneObject> kept(button);
    std::function<void()> previous = std::move(screen.DismissAction);
    screen.DismissAction = [kept, previous = std::move(previous)]
    {
        if (engine::SceneObject* live = kept.Get())
        {
            live->SetActive(false);
            live->SetParent(nullptr, true);
        }
        if (previous)
        {
            previous();
        }
    };
}

// The board's selection with the take bar added: a tapped tile that is not a monster rises to
// its close-up with the bar below it. Everything else is the board views' own.
class TakingSelection final : public SelectionPresenter
{
public:
    explicit TakingSelection(std::unique_ptr<SelectionPresenter> board) : _board(std::move(board))
    {
    }

    void HideInfoBox() override { Board().HideInfoBox(); }
    void UnhighlightAllTiles() override { Board().UnhighlightAllTiles(); }
    void ReleaseHighlights() override { Board().ReleaseHighlights(); }
    void HighlightTile(Tile& tile) override { Board().HighlightTile(tile); }
    void FinishTweens(Tile& tile) override { Board().FinishTweens(tile); }
    void ShowSelected(Tile& tile) override { Board().ShowSelected(tile); }
    engine::Routine RaiseMonster(Tile& tile) override { return Board().RaiseMonster(tile); }
    void BeginSelected(Tile& tile) override { Board().BeginSelected(tile); }
    void ShowDeselected(Tile& tile) override
    {
        Board().ShowDeselected(tile);
        // The deck counter comes back in place of the gold shown beside the tile's price.
        TopBarPresenter::Get().ShowCoinView(false);
    }
    engine::Routine FlyBack(Tile& tile, int cell) override { return Board().FlyBack(tile, cell); }
    void Tidy(Tile& tile) override { Board().Tidy(tile); }
    void RemoveBoardTap(Tile& tile) override { Board().RemoveBoardTap(tile); }
    void AddBoardTap(Tile& tile) override { Board().AddBoardTap(tile); }
    void ParkRemovedView(Tile& tile) override { Board().ParkRemovedView(tile); }
    engine::Routine PrepareReplacement(Tile& newTile) override
    {
        return Board().PrepareReplacement(newTile);
    }
    void PlaceReplacement(Tile& newTile, Tile& oldTile) override
    {
        Board().PlaceReplacement(newTile, oldTile);
    }

    void OpenTakeBar(Tile& tile, bool showReplaceWarning, std::function<void()> dismissed) override
    {
        const std::shared_ptr<Tile> shared = tile.shared_from_this();
        AcquireTileBar* bar = AcquireTileBar::Create(shared);
        if (ViewLocator* directory = ViewLocator::Instance())
        {
            directory->AcquireTileBar.Set(bar);
        }
        SelectItemScreen* screen = SelectItemScreen::Create(shared, bar, true);
        if (screen == nullptr)
        {
            if (dismissed)
            {
                dismissed();
            }
            return;
        }
        if (bar != nullptr)
        {
            bar->SetScreen(screen);
        }
        if (showReplaceWarning)
        {
            screen->WithSpecialText(StringResource::Misc::ReplaceWarning);
        }
        View* view = tile.GetView();
        const engine::Handle<engine::SceneObject> parent(view != nullptr ? view->Object().Parent()
                                                                         : nullptr);
        screen->Show();
        const std::weak_ptr<Tile> kept = shared;
        const engine::Handle<SelectItemScreen> owner(screen);
        screen->DismissAction = [kept, owner, parent, dismissed = std::move(dismissed)]
        {
            // Only a view the close-up still holds goes back to its cell: a take may have sent
            // it on already, and the view of a tile that left may show another tile by now.
            const std::shared_ptr<Tile> live = kept.lock();
            View* liveView = live != nullptr ? live->GetView() : nullptr;
            const SelectItemScreen* closeUp = owner.Get();
            if (liveView != nullptr && parent.Get() != nullptr && IsOnBoard(*live) &&
                closeUp != nullptr && liveView->Object().Parent() == closeUp->TileAnchor())
            {
                liveView->Object().SetParent(parent.Get(), true);
                liveView->Object().SetActive(true);
            }
            if (dismissed)
            {
                dismissed();
            }
        };
        // Closing puts the tile back on the board through an action task. A tutorial step that
        // refuses that task wants this tile taken: the close-up stays, or the tile would be left
        // selected under no close-up, deaf to every click.
        screen->MayDismiss = []
        {
            const TaskFilter& filter = Timeline::Instance().AllowTaskFilter;
            return !filter || filter(*std::make_shared<ActionTask>([] {}));
        };
        AddCancelButton(*screen);
    }
    void ShowActionButtons(Tile& tile) override
    {
        // The close-up and its bar stay up under a replace screen, so a cancelled replacement
        // finds them there; only a tile without them needs its buttons back.
        const AcquireTileBar* bar = AcquireTileBar::Current();
        if (bar == nullptr || bar->SelectedTile() != &tile)
        {
            Board().ShowActionButtons(tile);
        }
    }

private:
    SelectionPresenter& Board() { return _board != nullptr ? *_board : _headless; }

    std::unique_ptr<SelectionPresenter> _board;
    HeadlessSelectionPresenter _headless;
};

// A boss's arrival: the board darkens around its view, then its title card with an OK bar.
class DrawnBossIntro final : public BossIntroScreen
{
public:
    engine::Routine FocusOn(Monster& boss) override
    {
        if (View* view = boss.GetView())
        {
            DungeonHighlightManager::Instance().HighlightObject(view->Object());
        }
        co_return;
    }
    void Show(Monster& boss, std::function<void()> dismissed) override
    {
        BossIntroScene* card = BossIntroScene::Create(boss);
        if (card == nullptr)
        {
            DungeonHighlightManager::Instance().UnhighlightAllTiles();
            if (dismissed)
            {
                dismissed();
            }
            return;
        }
        const engine::Handle<BossIntroScene> owner(card);
        OkCancelBottomBar* bar = OkCancelBottomBar::Create();
        if (bar != nullptr)
        {
            if (engine::Button* cancel = bar->CancelButton())
            {
                cancel->Object().SetActive(false);
            }
            bar->RightAction = [owner]
            {
                if (BossIntroScene* live = owner.Get();
                    live != nullptr && UiStackManager::Peek(MAIN) == live)
                {
                    UiStackManager::Pop(MAIN);
                }
            };
            bar->Show();
        }
        card->Bar = bar;
        const engine::Handle<OkCancelBottomBar> keptBar(bar);
        card->OnDismissAction = [keptBar, dismissed = std::move(dismissed)]
        {
            if (OkCancelBottomBar* live = keptBar.Get())
            {
                live->Dismiss();
            }
            DungeonHighlightManager::Instance().UnhighlightAllTiles();
            if (dismissed)
            {
                dismissed();
            }
        };
        card->Show();
    }
};

// The battle screen's seam points at a screen it does not own.
BattleScreen& TheBattleScreen()
{
    static BattleScreen screen;
    return screen;
}

} // namespace

void DungeonScreens::Register(engine::AssetCatalog& catalog)
{
    const std::string_view core = Assets::ASSET_BUNDLE_CORE_UI;
    const std::string_view dungeon = Assets::DungeonTemplatesLoader.BUNDLE_KEY();
    catalog.AddTemplate(core, CoreUiAssetsLoader::SELECT_ITEM_SCREEN,
                        Builder<&SelectItemScreen::BuildTemplate>());
    catalog.AddTemplate(core, CoreUiAssetsLoader::AcquireTileBar,
                        Builder<&AcquireTileBar::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::REPLACE_TILE_SCREEN,
                        Builder<&ReplaceTileScreen::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::DRAFT_SCREEN,
                        Builder<&DraftScreenView::BuildTemplate>());
    catalog.AddTemplate(core, CoreUiAssetsLoader::FIGHT_BUTTON,
                        Builder<&FightButton::BuildTemplate>());
    catalog.AddTemplate(dungeon, DungeonPrefabAssets::BossScene,
                        Builder<&BossIntroScene::BuildTemplate>());
}

void DungeonScreens::Install()
{
    ReplaceScreenPresenter::Slot::Install(std::make_unique<DrawnReplaceScreen>());
    BattleScene::Install(&TheBattleScreen());
    BossIntroScreen::Slot::Install(std::make_unique<DrawnBossIntro>());
}

void DungeonScreens::Build()
{
    // Built twice, the take bar must still open once.
    if (dynamic_cast<TakingSelection*>(&SelectionPresenter::Get()) != nullptr)
    {
        return;
    }
    SelectionPresenter::Slot::Install(
        std::make_unique<TakingSelection>(SelectionPresenter::Slot::Release()));
}

void DungeonScreens::Uninstall()
{
    ReplaceScreenPresenter::Slot::Install(nullptr);
    BattleScene::Install(nullptr);
    BossIntroScreen::Slot::Install(nullptr);
    SelectionPresenter::Slot::Install(nullptr);
}

} // namespace game
