#include "ui/dungeon/DungeonViews.h"

#include "core/ActionTask.h"
#include "core/DelayedAction.h"
#include "core/EngineHost.h"
#include "core/MiscUtil.h"
#include "core/Timeline.h"
#include "core/UiStackManager.h"
#include "core/View.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "effects/base/TargetedEffect.h"
#include "effects/items/confirmation/RequiresConfirmation.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/BattleScene.h"
#include "presenters/BeltPresenter.h"
#include "presenters/BoardPresenter.h"
#include "presenters/SelectionPresenter.h"
#include "presenters/TileToolTip.h"
#include "tasks/AttackEnemyTask.h"
#include "tasks/ExhaustTileTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tasks/ShowValidTargetsTask.h"
#include "tasks/SpawnTileOnBoardTask.h"
#include "ui/battle/ShowActionButtonsBehavior.h"
#include "ui/behaviours/DepthDependentShadow.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/ShadeView.h"
#include "ui/dungeon/BeltItemTapListener.h"
#include "ui/dungeon/BoardView.h"
#include "ui/dungeon/DungeonBeltView.h"
#include "ui/dungeon/DungeonHighlightManager.h"
#include "ui/dungeon/PetBeltView.h"
#include "ui/dungeon/SelectTileOnBoardBehavior.h"
#include "ui/dungeon/TileTargetBehavior.h"
#include "ui/hud/InfoBehaviours.h"
#include "ui/screens/BattleScreen.h"
#include "ui/views/AbilityBoardRenderer.h"
#include "ui/views/AbilityView.h"
#include "ui/views/HeroCardView.h"
#include "ui/views/MonsterBehaviours.h"
#include "ui/views/MonsterView.h"
#include "ui/views/Prohibited.h"
#include "ui/views/TileView.h"
#include "ui/views/TileViews.h"

#include <cstdint>
#include <map>
#include <string>

namespace game
{
namespace
{

constexpr double FLY_SECONDS = 0.45;
// A shown effect is put away after this long, and its particles are drawn at these sizes: small
// on the interface canvas, large over the battle, between the two over the board.
constexpr float FX_SECONDS = 2.0f;
constexpr float FX_SCALE_ON_CANVAS = 0.5f;
constexpr float FX_SCALE_IN_BATTLE = 2.5f;
constexpr float FX_SCALE_OUT_OF_BATTLE = 1.5f;
// How dark a card's shadow is where it falls beside the card.
constexpr engine::Color SHADOW_COLOR{0.0f, 0.0f, 0.0f, 0.45f};

struct Directory
{
    engine::Handle<BoardView> board;
    engine::Handle<DungeonBeltView> belt;
    engine::Handle<engine::SceneObject> above;
    DungeonViews::TileViewFactory tileViewFactory;
};

Directory& TheDirectory()
{
    static Directory directory;
    return directory;
}

engine::Tweens& Tweens()
{
    return EngineHost::Get().GetTweens();
}

engine::SceneObject* ViewObjectOf(const Tile& tile)
{
    View* view = tile.GetView();
    return view != nullptr ? &view->Object() : nullptr;
}

void SetScale(engine::SceneObject& object, float scale)
{
    object.GetTransform().SetLocalScale({scale, scale, 1.0f});
}

template <class T> void RemoveComponent(engine::SceneObject& object)
{
    if (T* component = object.GetComponent<T>())
    {
        object.Manager().DestroyImmediate(*component);
    }
}

template <class T> T& EnsureComponent(engine::SceneObject& object)
{
    if (T* component = object.GetComponent<T>())
    {
        return *component;
    }
    return object.AddComponent<T>();
}

void PlaceUnder(engine::SceneObject& view, engine::SceneObject& slot, float scale)
{
    view.SetParent(&slot, false);
    view.GetTransform().SetLocalPosition({});
    SetScale(view, scale);
    view.SetActive(true);
}

// Back to its pool, and no longer the tile's: a pooled view handed to another tile must not be
// reached through the one it showed before.
void ReleaseView(Tile& tile)
{
    View* view = tile.GetView();
    if (view == nullptr)
    {
        return;
    }
    TileViews::Release(tile);
    // The depth shadow belongs to a card on the board, not to whatever the pool makes of it.
    RemoveComponent<DepthDependentShadow>(view->Object());
    if (view->Data() == &tile)
    {
        view->Detach();
    }
    view->Object().SetActive(false);
}

// A tap anywhere on the card reaches its root, whatever its pictures take: a clear sheet over
// the whole card, drawn first, catches the pointer for the root's tap behaviours.
void EnsureTapArea(engine::SceneObject& view)
{
    constexpr const char* TAP_AREA = "tap-area";
    if (view.FindChild(TAP_AREA) != nullptr)
    {
        return;
    }
    engine::SceneObject& area = view.Manager().CreateObject(TAP_AREA, view);
    area.SetAsFirstSibling();
    auto& rect = area.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({});
    rect.SetOffsetMax({});
    auto& sheet = area.AddComponent<engine::Image>();
    sheet.SetColor(engine::Color::Clear());
    sheet.SetRaycastTarget(true);
    // The card's shadow stays the first thing drawn.
    if (engine::SceneObject* shadow = view.FindChild("shadow"))
    {
        shadow->SetAsFirstSibling();
    }
}

// The card's shadow: a dark sheet of the card's size behind its pictures. At depth 0 the card
// hides it; the depth shadow slides it out beside the card as the card comes nearer. A shadow
// hidden by an earlier depth shadow's removal is shown again for the next one.
void EnsureShadow(engine::SceneObject& view)
{
    constexpr const char* SHADOW = "shadow";
    engine::SceneObject* shadow = view.FindChild(SHADOW);
    if (shadow == nullptr)
    {
        shadow = &view.Manager().CreateObject(SHADOW, view);
        auto& rect = shadow->AddComponent<engine::RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        rect.SetOffsetMin({});
        rect.SetOffsetMax({});
        auto& sheet = shadow->AddComponent<engine::Image>();
        sheet.SetSprite(ChromeTemplates::CoreSprite("panel"));
        sheet.SetColor(SHADOW_COLOR);
        sheet.SetRaycastTarget(false);
    }
    shadow->SetAsFirstSibling();
    shadow->GetTransform().SetLocalPosition({});
    shadow->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void AddDepthShadow(engine::SceneObject& view)
{
    if (view.GetComponent<DepthDependentShadow>() != nullptr)
    {
        return;
    }
    EnsureShadow(view);
    view.AddComponent<DepthDependentShadow>();
}

void RemoveDepthShadow(engine::SceneObject& view)
{
    RemoveComponent<DepthDependentShadow>(view);
}

void AddBoardTapTo(engine::SceneObject& view)
{
    EnsureTapArea(view);
    RemoveComponent<BeltItemTapListener>(view);
    RemoveComponent<ShowInfoInBeltBehavior>(view);
    // A tile that lands on the board is leaving nothing; whether it answers a tap is the gate's
    // to say at tap time (a view that is a target while it lands waits for the targeting's end).
    EnsureComponent<SelectTileOnBoardBehavior>(view).SetHeld(false);
}

void AddBeltTapTo(engine::SceneObject& view)
{
    // In the belt a card lies at the belt's scale, which a depth shadow would take back; the
    // shadow's removal must not take it back either.
    if (view.GetComponent<DepthDependentShadow>() != nullptr)
    {
        const engine::Vec3 scale = view.GetTransform().LocalScale();
        RemoveDepthShadow(view);
        view.GetTransform().SetLocalScale(scale);
    }
    EnsureTapArea(view);
    RemoveComponent<SelectTileOnBoardBehavior>(view);
    EnsureComponent<BeltItemTapListener>(view);
    EnsureComponent<ShowInfoInBeltBehavior>(view);
}

// An ability lying on the board shows its price; the renderer leaves by itself once the
// ability is taken or discarded.
void ShowBoardPrice(Tile& tile)
{
    auto* ability = dynamic_cast<AbilityView*>(tile.GetView());
    if (ability == nullptr || ability->Object().GetComponent<AbilityBoardRenderer>() != nullptr)
    {
        return;
    }
    AbilityBoardRenderer::AddTo(*ability);
    ability->Sync();
}

// A guarded monster's board tap gives way to its defended mark and comes back with it gone; a
// tap while a targeting spell picks belongs to the targeting.
void RemoveBoardTap(engine::SceneObject& view)
{
    RemoveComponent<SelectTileOnBoardBehavior>(view);
}

void RestoreBoardTap(engine::SceneObject& view)
{
    AddBoardTapTo(view);
}

bool IsTargetingOn(const engine::SceneObject& view)
{
    return view.GetComponent<TileTargetBehavior>() != nullptr;
}

// On a phone, a tap on the shade during a battle the hero has not struck in yet closes the
// battle screen; on the desktop the battle screen's own buttons do that.
void ShadeTapped()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (!MiscUtil::IsMobile() || dungeon == nullptr || dungeon->Battle == nullptr ||
        dungeon->Battle->HasHeroAttackedAtLeastOnce ||
        Timeline::Instance().QueuedEventCount<AttackEnemyTask>(Timeline::MAIN_CHANNEL) > 0)
    {
        return;
    }
    Timeline::Instance().QueueAction(
        std::make_shared<ActionTask>([] { UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL); }));
}

engine::SceneObject* MakeShade(engine::SceneObject& behind)
{
    ShadeView* shade = ShadeView::ShowBehind(behind, &ShadeTapped);
    return shade != nullptr ? &shade->Object() : nullptr;
}

void DismissShade(engine::SceneObject& shade)
{
    if (auto* view = shade.GetComponent<ShadeView>())
    {
        view->Dismiss();
    }
    else
    {
        shade.SetActive(false);
    }
}

class DrawnBoardPresenter final : public BoardPresenter
{
public:
    void AttachBoard(Board& board) override
    {
        if (BoardView* view = DungeonViews::Board())
        {
            view->Attach(&board);
        }
        // The dungeon's belt comes with its board.
        DungeonState* dungeon = CurrentRun::Dungeon();
        DungeonBeltView* belt = DungeonViews::HeroBeltView();
        if (dungeon != nullptr && dungeon->Belt != nullptr && belt != nullptr)
        {
            belt->Attach(*dungeon->Belt);
        }
    }
    void Recycle() override
    {
        if (BoardView* view = DungeonViews::Board())
        {
            view->Recycle();
        }
    }
    void Sync() override
    {
        if (BoardView* view = DungeonViews::Board())
        {
            view->Sync();
        }
    }
    void SettleGravity() override
    {
        if (BoardView* view = DungeonViews::Board())
        {
            view->SettleGravity();
        }
    }
    // The run's clean-up: the board's views go, and the highlights are forgotten with them.
    void CleanupTiles() override
    {
        if (BoardView* view = DungeonViews::Board())
        {
            view->CleanupTiles();
        }
        DungeonHighlightManager::Instance().HideShade();
        DungeonHighlightManager::Release();
    }
    void CreateTileView(Tile& tile) override
    {
        if (tile.GetView() == nullptr)
        {
            DungeonViews::CreateTileView(tile);
        }
    }
    void DropTileIntoCell(Tile& tile, int cell, float delaySeconds,
                          const std::function<void()>& landed) override
    {
        BoardView* board = DungeonViews::Board();
        engine::SceneObject* view = ViewObjectOf(tile);
        engine::SceneObject* slot = board != nullptr ? board->FloorTile(cell) : nullptr;
        if (view == nullptr || slot == nullptr)
        {
            landed();
            return;
        }
        PlaceUnder(*view, *slot, DungeonViews::BOARD_TILE_SCALE);
        ShowBoardPrice(tile);
        view->GetTransform().SetLocalPosition({0.0f, DungeonViews::DROP_HEIGHT, 0.0f});
        // Half the cards land straight, the rest a degree askew one way or the other, as if laid
        // by hand; a look only, so not from the run's generator.
        static engine::Random tilts = engine::Random::Unseeded();
        const float tilt = static_cast<float>(tilts.Next(2) * (tilts.Next(2) == 0 ? 1 : -1));
        view->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, tilt});
        const engine::Handle<engine::SceneObject> falling(view);
        engine::LocalMoveTo(Tweens(), *view, {}, DungeonViews::DROP_SECONDS)
            .SetDelay(delaySeconds)
            .SetEase(engine::Ease::InQuart)
            .OnComplete(
                [falling, landed]
                {
                    if (engine::SceneObject* live = falling.Get())
                    {
                        SetScale(*live, 1.0f);
                        RemoveDepthShadow(*live);
                    }
                    landed();
                });
    }
    void AddTileBehaviors(Tile& tile, bool isTappable) override
    {
        engine::SceneObject* view = ViewObjectOf(tile);
        if (view == nullptr)
        {
            return;
        }
        SetScale(*view, 1.0f);
        AddDepthShadow(*view);
        if (!isTappable)
        {
            return;
        }
        // A card that has just landed does not answer yet: a click meant for the card that was
        // there a moment ago must not pick the new one. A pooled view that still carries its
        // tap from an earlier life is held for that while too.
        if (auto* tap = view->GetComponent<SelectTileOnBoardBehavior>())
        {
            tap->SetHeld(true);
        }
        const engine::Handle<engine::SceneObject> landed(view);
        const std::weak_ptr<Tile> kept = tile.shared_from_this();
        DelayedAction(
            [landed, kept]
            {
                engine::SceneObject* live = landed.Get();
                const std::shared_ptr<Tile> alive = kept.lock();
                const DungeonState* dungeon = CurrentRun::Dungeon();
                // Only while the card still lies on this board as this tile's view.
                if (live != nullptr && alive != nullptr && ViewObjectOf(*alive) == live &&
                    dungeon != nullptr && dungeon->Board != nullptr &&
                    dungeon->Board->IndexOfTile(alive.get()) >= 0)
                {
                    AddBoardTapTo(*live);
                }
            },
            static_cast<float>(SpawnTileOnBoardTask::TAP_DELAY_SECONDS))
            .Start(true);
    }
    void PlaceTileOnCell(Tile& tile, int cell) override
    {
        CreateTileView(tile);
        BoardView* board = DungeonViews::Board();
        engine::SceneObject* view = ViewObjectOf(tile);
        engine::SceneObject* slot = board != nullptr ? board->FloorTile(cell) : nullptr;
        if (view != nullptr && slot != nullptr)
        {
            PlaceUnder(*view, *slot, DungeonViews::BOARD_TILE_SCALE);
            ShowBoardPrice(tile);
            AddBoardTapTo(*view);
            AddDepthShadow(*view);
        }
    }
    void PlaceTileInBeltSlot(Tile& tile, int slot) override
    {
        CreateTileView(tile);
        DungeonBeltView* belt = DungeonViews::HeroBeltView();
        engine::SceneObject* view = ViewObjectOf(tile);
        engine::SceneObject* parent = belt != nullptr ? belt->BeltSlot(slot) : nullptr;
        if (view != nullptr && parent != nullptr)
        {
            PlaceUnder(*view, *parent, DungeonViews::BELT_TILE_SCALE);
            AddBeltTapTo(*view);
        }
    }
    void DisableTileTaps(Tile& tile) override
    {
        // The tile is on its way off the board: held until its view lands on a board again.
        engine::SceneObject* view = ViewObjectOf(tile);
        auto* tap = view != nullptr ? view->GetComponent<SelectTileOnBoardBehavior>() : nullptr;
        if (tap != nullptr)
        {
            tap->SetHeld(true);
        }
    }
    void HideTileView(Tile& tile) override
    {
        if (engine::SceneObject* view = ViewObjectOf(tile))
        {
            view->SetActive(false);
        }
    }
    void ReleaseTileView(Tile& tile) override { ReleaseView(tile); }
    void FlyTileIntoDeck(Tile& tile, float timeMultiplier,
                         const std::function<void()>& arrived) override
    {
        engine::SceneObject* view = ViewObjectOf(tile);
        if (view == nullptr)
        {
            arrived();
            return;
        }
        // The shrinking card leaves the board: its depth shadow would hold it at full size.
        RemoveDepthShadow(*view);
        engine::ScaleTo(Tweens(), *view, 0.0f, FLY_SECONDS * timeMultiplier)
            .SetEase(engine::Ease::InBack)
            .OnComplete(arrived);
    }
    std::optional<engine::Vec3> TileViewPosition(const Tile& tile) const override
    {
        if (const engine::SceneObject* view = ViewObjectOf(tile))
        {
            return view->GetTransform().Position();
        }
        return std::nullopt;
    }
    void SyncBeltAndHero(Belt& belt) override { belt.SyncTiles(); }
    void ShowConjuredCard(Tile& card, engine::Vec3 position, float timeMultiplier,
                          const std::function<void()>& shown) override
    {
        if (card.GetView() == nullptr)
        {
            DungeonViews::CreateTileView(card);
        }
        engine::SceneObject* view = ViewObjectOf(card);
        if (view == nullptr)
        {
            shown();
            return;
        }
        view->SetActive(true);
        view->GetTransform().SetPosition(position);
        view->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        engine::ScaleTo(Tweens(), *view, 1.0f, FLY_SECONDS * timeMultiplier)
            .SetEase(engine::Ease::OutBack)
            .OnComplete(shown);
    }
    engine::SceneObject* CreateFx(const std::string& effectPath) override
    {
        try
        {
            engine::SceneObject& effect =
                Assets::EffectAssetsLoader.CreateGameObject(effectPath, true);
            if (auto* particles = effect.GetComponent<engine::ParticleSystem>())
            {
                particles->SetSortingOffset(0);
            }
            return &effect;
        }
        catch (const std::exception& error)
        {
            engine::Log::Error("Missing effect \"" + effectPath + "\": " + error.what());
            return nullptr;
        }
    }
    engine::SceneObject* ShowFx(engine::Vec3 position, const std::string& effectPath,
                                engine::SceneObject* parent) override
    {
        engine::SceneObject* effect = nullptr;
        try
        {
            effect = &Assets::EffectAssetsLoader.CreateGameObject(effectPath, position, true);
        }
        catch (const std::exception& error)
        {
            engine::Log::Error("Missing effect \"" + effectPath + "\": " + error.what());
            return nullptr;
        }
        const ViewLocator* directory = ViewLocator::Instance();
        if (parent == nullptr && directory != nullptr)
        {
            parent = directory->AboveDungeon.Get();
        }
        if (parent != nullptr)
        {
            effect->SetParent(parent, false);
            effect->GetTransform().SetPosition(position);
        }
        if (auto* particles = effect->GetComponent<engine::ParticleSystem>())
        {
            // Particles are sprites of their own: they are drawn with their layer, above what
            // the layer holds, only when lifted to its order.
            const engine::Canvas* layer =
                parent != nullptr ? parent->GetComponent<engine::Canvas>() : nullptr;
            particles->SetSortingOffset(layer != nullptr ? layer->SortingOrder() : 0);
            const bool onCanvas = parent != nullptr && directory != nullptr &&
                                  parent == directory->UiSpaceCanvasObject();
            const float scale = onCanvas       ? FX_SCALE_ON_CANVAS
                                : IsBattleOn() ? FX_SCALE_IN_BATTLE
                                               : FX_SCALE_OUT_OF_BATTLE;
            effect->GetTransform().SetLocalScale({scale, scale, scale});
        }
        // A pooled effect may be handed out again before the wait is over; only the showing
        // that started the wait puts it away.
        const std::uint64_t showing = ++FxShowings()[effect];
        engine::Handle<engine::SceneObject> kept = effect;
        DelayedAction(
            [kept, showing]
            {
                engine::SceneObject* object = kept.Get();
                if (object != nullptr && FxShowings()[object] == showing)
                {
                    object->SetActive(false);
                }
            },
            FX_SECONDS)
            .Start(false);
        return effect;
    }

private:
    static bool IsBattleOn()
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        return dungeon != nullptr && dungeon->Battle != nullptr;
    }
    // Outlives the presenter: a wait may end after the dungeon views are gone.
    static std::map<const engine::SceneObject*, std::uint64_t>& FxShowings()
    {
        static std::map<const engine::SceneObject*, std::uint64_t> showings;
        return showings;
    }
};

class DrawnBeltPresenter final : public BeltPresenter
{
public:
    void SyncHeroCard() override
    {
        auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
        if (HeroCardView* card = screen != nullptr ? screen->HeroCard() : nullptr)
        {
            card->Sync();
        }
    }
    void ShowTooltip(Tile& tile, double seconds) override
    {
        if (TileToolTip* tooltip = TileToolTip::Instance())
        {
            tooltip->Show(tile, seconds);
        }
    }
    void DismissTooltip() override
    {
        if (TileToolTip* tooltip = TileToolTip::Instance())
        {
            tooltip->Dismiss(false);
        }
    }
    void HideHeroBelt() override
    {
        if (DungeonBeltView* belt = DungeonViews::HeroBeltView())
        {
            belt->Hide();
        }
    }
    void ShowHeroBelt() override
    {
        if (DungeonBeltView* belt = DungeonViews::HeroBeltView())
        {
            belt->Show();
        }
    }
    View* ShowCompanionBelt(Minion& companion, Belt& belt) override
    {
        auto* view = dynamic_cast<PetBeltView*>(belt.View());
        if (view == nullptr)
        {
            const ViewLocator* directory = ViewLocator::Instance();
            engine::SceneObject* world =
                directory != nullptr ? directory->DungeonWorldSpace.Get() : nullptr;
            if (world == nullptr)
            {
                return nullptr;
            }
            view = &PetBeltView::Create(companion, belt, *world);
        }
        else
        {
            view->SetCompanion(&companion);
            view->Attach(belt);
            view->Sync();
        }
        view->Show();
        return view;
    }
    void HideBeltInUse(Belt& belt) override
    {
        if (auto* view = dynamic_cast<DungeonBeltView*>(belt.View()))
        {
            view->Hide();
        }
    }
    void MoveAboveDungeon() override
    {
        if (DungeonBeltView* belt = DungeonViews::HeroBeltView())
        {
            belt->MoveAboveUi();
        }
    }
    void ShowSelection(Tile& tile, bool isSelected) override
    {
        engine::SceneObject* view = ViewObjectOf(tile);
        if (view == nullptr)
        {
            return;
        }
        engine::LocalMoveTo(Tweens(), *view,
                            {0.0f, isSelected ? DungeonViews::SELECTED_RAISE : 0.0f, 0.0f},
                            DungeonViews::SELECTED_RAISE_SECONDS)
            .SetEase(engine::Ease::OutQuad);
    }
    void FlyIntoSlot(Tile& tile, int slot) override
    {
        CreateTileView(tile);
        DungeonBeltView* belt = DungeonViews::HeroBeltView();
        engine::SceneObject* view = ViewObjectOf(tile);
        engine::SceneObject* parent = belt != nullptr ? belt->BeltSlot(slot) : nullptr;
        if (view == nullptr || parent == nullptr)
        {
            return;
        }
        view->SetActive(true);
        RemoveDepthShadow(*view);
        view->SetParent(parent, true);
        engine::LocalMoveTo(Tweens(), *view, {}, FLY_SECONDS).SetEase(engine::Ease::OutQuad);
        engine::ScaleTo(Tweens(), *view, DungeonViews::BELT_TILE_SCALE, FLY_SECONDS);
    }
    void AddBeltBehaviors(Tile& tile) override
    {
        if (engine::SceneObject* view = ViewObjectOf(tile))
        {
            AddBeltTapTo(*view);
        }
    }
    void RemoveFromSlot(Tile& tile) override
    {
        if (engine::SceneObject* view = ViewObjectOf(tile))
        {
            RemoveComponent<BeltItemTapListener>(*view);
            view->SetActive(false);
        }
    }
    void HideTileView(Tile& tile) override
    {
        if (engine::SceneObject* view = ViewObjectOf(tile))
        {
            view->SetActive(false);
        }
    }

private:
    static void CreateTileView(Tile& tile)
    {
        if (tile.GetView() == nullptr)
        {
            DungeonViews::CreateTileView(tile);
        }
    }
};

class DrawnSelectionPresenter final : public SelectionPresenter
{
public:
    // A line of information would stand over the tile the player picks: it goes.
    void HideInfoBox() override
    {
        const ViewLocator* directory = ViewLocator::Instance();
        if (InfoBoxView* info = directory != nullptr ? directory->InfoView.Get() : nullptr)
        {
            info->Hide();
        }
    }
    void ShowSelected(Tile& tile) override
    {
        if (auto* view = dynamic_cast<TileView*>(tile.GetView()))
        {
            view->IsSelected = true;
            AddDepthShadow(view->Object());
        }
    }
    // Once a monster is up, its card puts its attack badge away for the battle's bubble.
    void BeginSelected(Tile& tile) override
    {
        if (auto* view = dynamic_cast<TileView*>(tile.GetView()))
        {
            view->BeginSelectedAnimation();
            view->OnSelected();
        }
    }
    void ShowDeselected(Tile& tile) override
    {
        if (auto* view = dynamic_cast<TileView*>(tile.GetView()))
        {
            view->IsSelected = false;
            if (auto* buttons = view->Object().GetComponent<ShowActionButtonsBehavior>())
            {
                buttons->ShowButtons(false);
            }
            view->StopSelectedAnimation();
            view->OnDeselected();
        }
    }
    // The take bar is the dungeon screens' own, put over these views (DungeonScreens); the
    // board alone only keeps the tile selected.
    void OpenTakeBar(Tile& /*tile*/, bool /*showReplaceWarning*/,
                     std::function<void()> /*dismissed*/) override
    {
    }
    // A monster's fight button drops in beneath its card. The take and discard buttons belong
    // to the take bar, which stays up under a replacement.
    void ShowActionButtons(Tile& tile) override
    {
        auto* view = dynamic_cast<MonsterView*>(tile.GetView());
        if (view != nullptr && tile.AsMonster() != nullptr)
        {
            ShowActionButtonsBehavior::Of(*view).ShowButtons(true);
        }
    }
    void UnhighlightAllTiles() override
    {
        DungeonHighlightManager::Instance().UnhighlightAllTiles();
    }
    void ReleaseHighlights() override { DungeonHighlightManager::Release(); }
    void HighlightTile(Tile& tile) override
    {
        if (engine::SceneObject* view = ViewObjectOf(tile))
        {
            DungeonHighlightManager::Instance().HighlightObject(*view);
        }
    }
    void FinishTweens(Tile& tile) override
    {
        if (engine::SceneObject* view = ViewObjectOf(tile))
        {
            Tweens().Complete(*view);
        }
    }
    engine::Routine RaiseMonster(Tile& tile) override
    {
        engine::SceneObject* view = ViewObjectOf(tile);
        BoardView* board = DungeonViews::Board();
        engine::SceneObject* centre = board != nullptr ? board->FloorTile(4) : nullptr;
        if (view == nullptr || centre == nullptr)
        {
            co_return;
        }
        // Up over the centre cell in the plane of the board, and nearer in depth, where its
        // depth shadow grows it; the fight button waits for the depth.
        const engine::Vec3 above = centre->GetTransform().Position() +
                                   engine::Vec3{0.0f, DungeonViews::MONSTER_RAISE, 0.0f};
        engine::MoveXTo(Tweens(), *view, above.x, DungeonViews::MONSTER_RAISE_SECONDS);
        engine::MoveYTo(Tweens(), *view, above.y, DungeonViews::MONSTER_RAISE_SECONDS);
        const engine::TweenHandle rising(engine::LocalMoveZTo(Tweens(), *view,
                                                              DungeonViews::MONSTER_RAISE_DEPTH,
                                                              DungeonViews::MONSTER_RAISE_SECONDS));
        co_await rising;
    }
    engine::Routine FlyBack(Tile& tile, int cell) override
    {
        engine::SceneObject* view = ViewObjectOf(tile);
        BoardView* board = DungeonViews::Board();
        engine::SceneObject* slot = board != nullptr ? board->FloorTile(cell) : nullptr;
        if (view == nullptr || slot == nullptr)
        {
            co_return;
        }
        const engine::Handle<engine::SceneObject> flying(view);
        const engine::Handle<engine::SceneObject> home(slot);
        const engine::SceneObject* liftedUnder = view->Parent();
        const engine::Vec3 target = slot->GetTransform().Position();
        const engine::TweenHandle acrossX(
            engine::MoveXTo(Tweens(), *view, target.x, DungeonViews::FLY_BACK_SECONDS));
        const engine::TweenHandle acrossY(
            engine::MoveYTo(Tweens(), *view, target.y, DungeonViews::FLY_BACK_SECONDS));
        // A card coming back from its close-up shrinks to the board's scale on the way.
        const engine::TweenHandle shrinking(engine::ScaleTo(
            Tweens(), *view, DungeonViews::BOARD_TILE_SCALE, DungeonViews::FLY_BACK_SECONDS));
        co_await engine::NextFrame{};
        view = flying.Get();
        slot = home.Get();
        if (view == nullptr || slot == nullptr)
        {
            co_return;
        }
        // Taken elsewhere meanwhile (into the belt, off the board): the card goes where it was
        // sent, not back into the cell.
        if (view->Parent() != liftedUnder && view->Parent() != slot)
        {
            acrossX.Kill();
            acrossY.Kill();
            shrinking.Kill();
            co_return;
        }
        view->SetParent(slot, true);
        const engine::TweenHandle settling(
            engine::LocalMoveZTo(Tweens(), *view, 0.0f, DungeonViews::FLY_BACK_SECONDS));
        co_await settling;
    }
    void Tidy(Tile& tile) override
    {
        if (engine::SceneObject* view = ViewObjectOf(tile))
        {
            RemoveDepthShadow(*view);
            SetScale(*view, DungeonViews::BOARD_TILE_SCALE);
        }
    }
    void RemoveBoardTap(Tile& tile) override
    {
        if (engine::SceneObject* view = ViewObjectOf(tile))
        {
            RemoveComponent<SelectTileOnBoardBehavior>(*view);
        }
    }
    void AddBoardTap(Tile& tile) override
    {
        if (engine::SceneObject* view = ViewObjectOf(tile))
        {
            AddBoardTapTo(*view);
        }
    }
    void ParkRemovedView(Tile& tile) override
    {
        View* view = tile.GetView();
        engine::SceneObject* object = view != nullptr ? &view->Object() : nullptr;
        ReleaseView(tile);
        const ViewLocator* directory = ViewLocator::Instance();
        if (object != nullptr && directory != nullptr)
        {
            object->SetParent(&directory->Object(), true);
        }
    }
    engine::Routine PrepareReplacement(Tile& newTile) override
    {
        if (tileHasNoView(newTile))
        {
            DungeonViews::CreateTileView(newTile);
        }
        engine::SceneObject* view = ViewObjectOf(newTile);
        if (view == nullptr)
        {
            co_return;
        }
        // Its depth shadow would hold the card at full size while it grows into the cell. No
        // frame passes before it is shown: the old tile's view must still lie in the cell the
        // new one takes its place from.
        RemoveDepthShadow(*view);
        view->SetActive(true);
        SetScale(*view, 0.0f);
    }
    void PlaceReplacement(Tile& newTile, Tile& oldTile) override
    {
        engine::SceneObject* view = ViewObjectOf(newTile);
        engine::SceneObject* old = ViewObjectOf(oldTile);
        engine::SceneObject* parent = old != nullptr ? old->Parent() : nullptr;
        if (view == nullptr || parent == nullptr)
        {
            return;
        }
        view->SetParent(parent, false);
        view->GetTransform().SetLocalPosition({});
        engine::ScaleTo(Tweens(), *view, DungeonViews::BOARD_TILE_SCALE, 0.25)
            .SetEase(engine::Ease::OutBack);
        AddBoardTapTo(*view);
    }

private:
    static bool tileHasNoView(const Tile& tile) { return tile.GetView() == nullptr; }
};

// What the targeting of a belt tile needs of the board's views.
class DrawnTargetSupport final : public TargetedEffect::Support
{
public:
    bool IsBoardSelectionQueued() override
    {
        return Timeline::Instance().QueuedEventCount<SelectTileOnBoardTask>(
                   Timeline::MAIN_CHANNEL) > 0;
    }
    void ShowValidTargets(const Effect::TileList& targets) override
    {
        const DungeonState* dungeon = CurrentRun::Dungeon();
        Board* board = dungeon != nullptr ? dungeon->Board.get() : nullptr;
        Timeline::Instance().QueueAction(std::make_shared<ShowValidTargetsTask>(targets, board));
    }
    void MarkTarget(Tile& target, std::function<void(Tile*)> onTargeted) override
    {
        engine::SceneObject* view = ViewObjectOf(target);
        if (view == nullptr)
        {
            return;
        }
        // While the marker is on the view the board tap ignores it.
        RemoveComponent<TileTargetBehavior>(*view);
        auto& marker = view->AddComponent<TileTargetBehavior>();
        const std::weak_ptr<Tile> kept = target.shared_from_this();
        marker.Targeted.Subscribe(
            [kept, onTargeted = std::move(onTargeted)](View*)
            {
                if (const auto alive = kept.lock())
                {
                    onTargeted(alive.get());
                }
            });
    }
    void UnmarkTarget(Tile& target) override
    {
        if (engine::SceneObject* view = ViewObjectOf(target))
        {
            RemoveComponent<TileTargetBehavior>(*view);
            if (auto* tap = view->GetComponent<SelectTileOnBoardBehavior>())
            {
                tap->RestAfterTargeting();
            }
        }
    }
    // The rest after a targeting ends by itself: nothing is left to switch back on.
    void EnableTap(Tile& /*target*/) override {}
    void UnhighlightAllTiles() override
    {
        DungeonHighlightManager::Instance().UnhighlightAllTiles();
    }
    void ExhaustTile(Tile& tile, Belt* belt, const std::string& channel) override
    {
        ExhaustTileTask::Execute(&tile, belt, channel);
    }
    std::shared_ptr<Effect> MakeConfirmation(std::function<void()> afterActivate) override
    {
        auto button = std::make_shared<RequiresConfirmation>(true);
        button->AfterActivateTask = std::move(afterActivate);
        return button;
    }
};

} // namespace

void DungeonViews::Build(ViewLocator& directory)
{
    Directory& views = TheDirectory();
    engine::SceneObject* box = directory.Box.Get();
    engine::SceneObject* world = directory.DungeonWorldSpace.Get();
    if (box == nullptr || world == nullptr)
    {
        engine::Log::Error("The dungeon views need the game scene's box and world space");
        return;
    }
    BoardView& board = box->AddComponent<BoardView>();
    board.SetFloorTiles(directory.BoxCells);
    views.board = board;
    directory.SetBoardView(&board);

    engine::SceneObject& belt = box->Manager().CreateObject("BeltView", *world);
    belt.GetTransform().SetPosition({0.0f, BELT_Y, 0.0f});
    views.belt = belt.AddComponent<DungeonBeltView>();
    directory.SetBeltView(views.belt.Get());
    views.above = directory.AboveDungeon;
    if (engine::SceneObject* canvas = directory.UiSpaceCanvasObject();
        canvas != nullptr && !directory.InfoView)
    {
        directory.InfoView.Set(&InfoBoxView::Build(box->Manager(), *canvas));
    }

    DungeonHighlightManager::SetScene(
        {&DungeonViews::AboveDungeon, &DungeonViews::Board, &MakeShade, &DismissShade});
    BoardPresenter::Slot::Install(std::make_unique<DrawnBoardPresenter>());
    BeltPresenter::Slot::Install(std::make_unique<DrawnBeltPresenter>());
    SelectionPresenter::Slot::Install(std::make_unique<DrawnSelectionPresenter>());
    TargetedEffect::SetSupport(std::make_shared<DrawnTargetSupport>());
    Prohibited::SetBoardTapRestorer(
        [](TileView& view)
        {
            const Tile* tile = view.GetTile();
            const DungeonState* dungeon = CurrentRun::Dungeon();
            if (tile != nullptr && dungeon != nullptr && dungeon->Board != nullptr &&
                dungeon->Board->IndexOfTile(tile) >= 0)
            {
                AddBoardTapTo(view.Object());
            }
        });
    Defended::SetBoardTaps({&RemoveBoardTap, &RestoreBoardTap, &IsTargetingOn});
}

void DungeonViews::Uninstall()
{
    BoardPresenter::Slot::Install(nullptr);
    BeltPresenter::Slot::Install(nullptr);
    SelectionPresenter::Slot::Install(nullptr);
    TargetedEffect::SetSupport(nullptr);
    Prohibited::SetBoardTapRestorer(nullptr);
    Defended::SetBoardTaps({});
    DungeonHighlightManager::SetScene({});
    DungeonHighlightManager::Release();
    if (ViewLocator* locator = ViewLocator::Instance())
    {
        if (locator->GetBeltView() == TheDirectory().belt.Get())
        {
            locator->SetBeltView(nullptr);
        }
        if (locator->GetBoardView() == TheDirectory().board.Get())
        {
            locator->SetBoardView(nullptr);
        }
    }
    Directory& directory = TheDirectory();
    directory.board = nullptr;
    directory.belt = nullptr;
    directory.above = nullptr;
}

void DungeonViews::SetTileViewFactory(TileViewFactory factory)
{
    TheDirectory().tileViewFactory = std::move(factory);
}

void DungeonViews::CreateTileView(Tile& tile)
{
    if (const auto& factory = TheDirectory().tileViewFactory)
    {
        factory(tile);
        return;
    }
    TileView* view = TileViews::Bind(tile);
    // A card is drawn by the world-space canvas at its root; binding a view to its tile tidies
    // the components added to the root and may take that canvas with them.
    if (view != nullptr && view->Object().GetComponent<engine::Canvas>() == nullptr)
    {
        view->Object().AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    }
}

BoardView* DungeonViews::Board()
{
    return TheDirectory().board.Get();
}

DungeonBeltView* DungeonViews::HeroBeltView()
{
    return TheDirectory().belt.Get();
}

engine::SceneObject* DungeonViews::AboveDungeon()
{
    return TheDirectory().above.Get();
}

} // namespace game
