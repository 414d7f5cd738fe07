#include "ui/views/DrawnTileViewPresenters.h"

#include "audio/Sounds.h"
#include "core/CameraUtil.h"
#include "core/View.h"
#include "core/ViewLocator.h"
#include "core/ViewModel.h"
#include "core/assets/Assets.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/BattleState.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "presenters/BattleAnimations.h"
#include "presenters/BattleScene.h"
#include "presenters/CombatTextPresenter.h"
#include "presenters/DraftScreen.h"
#include "presenters/DungeonHud.h"
#include "presenters/TileToolTip.h"
#include "presenters/ToastPresenter.h"
#include "presenters/TopBar.h"
#include "presenters/TopBarPresenter.h"
#include "rules/TileUtil.h"
#include "ui/chrome/AcceptButton.h"
#include "ui/chrome/SpinningCoin.h"
#include "ui/chrome/StylizedPing.h"
#include "ui/dungeon/BoardView.h"
#include "ui/dungeon/SelectTileOnBoardBehavior.h"
#include "ui/hud/AttackPatternViews.h"
#include "ui/hud/ButtonWidgets.h"
#include "ui/hud/HeroBubbleView.h"
#include "ui/hud/PerkViews.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/DraftScreenView.h"
#include "ui/views/HeroCardView.h"
#include "ui/views/LiveViews.h"
#include "ui/views/MinionView.h"
#include "ui/views/MonsterBehaviours.h"
#include "ui/views/MonsterView.h"
#include "ui/views/TileView.h"
#include "ui/views/TileViews.h"

#include <exception>
#include <memory>
#include <optional>

namespace game
{
namespace
{

constexpr double MELT_SECONDS = 1.0;
constexpr double TOAST_SECONDS = 2.0;
// How far the whole view moves while the screen shakes.
constexpr float SCREEN_SHAKE_STRENGTH = 60.0f;

engine::SceneObject* ViewObjectOf(const ViewModel& model, std::string_view request)
{
    return LiveViews::ObjectOf(&model, request);
}

// A perk's effect lives on a bare tile of the perk's id that has no card: the perk is seen on
// its sticker.
const Effect* PerkEffectOn(const Tile& tile)
{
    if (tile.GetView() != nullptr)
    {
        return nullptr;
    }
    // In a dungeon the hero holds copies of the run's perks, each on a tile of its own.
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const GameState* meta = CurrentRun::Meta();
    for (const Hero* hero : {dungeon != nullptr ? dungeon->Hero.get() : nullptr,
                             meta != nullptr ? meta->Hero.get() : nullptr})
    {
        for (const auto& perk :
             hero != nullptr ? hero->SafePerks() : std::vector<std::shared_ptr<Trait>>{})
        {
            if (perk != nullptr && perk->Effect != nullptr && perk->Effect->GetTile() == &tile)
            {
                return perk->Effect.get();
            }
        }
    }
    return nullptr;
}

// Where the coins of a tile rise from: the box cell of a tile on the board (its card may be on
// its way out), else its card (a belt tile), else its perk's sticker.
// The cost display of the tile's card; none for a card that shows no cost.
engine::SceneObject* CostOf(Tile& tile, const char* caller)
{
    engine::SceneObject* object = ViewObjectOf(tile, caller);
    const auto* card =
        object != nullptr
            ? dynamic_cast<const AcquirableTileView*>(object->GetComponent<TileView>())
            : nullptr;
    return card != nullptr ? card->GetCostContainer() : nullptr;
}

engine::SceneObject* ShowerSource(Tile& tile)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const int cell =
        dungeon != nullptr && dungeon->Board != nullptr ? dungeon->Board->IndexOfTile(&tile) : -1;
    const ViewLocator* directory = ViewLocator::Instance();
    if (cell >= 0 && directory != nullptr)
    {
        if (engine::SceneObject* box = directory->BoxCell(cell))
        {
            return box;
        }
    }
    if (const Effect* perk = PerkEffectOn(tile))
    {
        return BoardPerkStickers::ObjectOf(perk);
    }
    return ViewObjectOf(tile, "ShowSpinningSprites");
}

void Melt(engine::SceneObject& object, float delaySeconds, std::function<void()> done)
{
    engine::ScaleTo(object.Manager().GetEngine().GetTweens(), object, 0.0f, MELT_SECONDS)
        .SetDelay(delaySeconds)
        .OnComplete(std::move(done));
}

} // namespace

void DrawnActionViews::ShowFxOnTile(Tile& tile, const std::string& effectsAsset)
{
    if (engine::SceneObject* object = ViewObjectOf(tile, "ShowFxOnTile"))
    {
        TileUtil::ShowFx(object->GetTransform().Position(), effectsAsset);
    }
}

void DrawnActionViews::ShowFxOnCost(Tile& tile, const std::string& effectsAsset)
{
    if (engine::SceneObject* cost = CostOf(tile, "ShowFxOnCost"))
    {
        TileUtil::ShowFx(cost->GetTransform().Position(), effectsAsset);
    }
}

void DrawnActionViews::ShowFxOnHero(Hero& hero, const std::string& effectsAsset)
{
    engine::SceneObject* object = ViewObjectOf(hero, "ShowFxOnHero");
    if (object == nullptr)
    {
        return;
    }
    // The bubble lies on the screen's layer, so the effect goes to the world point under it.
    const auto* bubble = dynamic_cast<const HeroBubbleView*>(hero.View());
    TileUtil::ShowFx(bubble != nullptr ? bubble->WorldPoint() : object->GetTransform().Position(),
                     effectsAsset);
}

// A buff's icon is a slot of its unit's row, handed to whichever buff the row shows there: the
// buff's view is its icon only while that slot still shows it.
static engine::SceneObject* BuffIconOf(Buff& buff)
{
    View* view = buff.GetView();
    if (view == nullptr || view->Data() != &buff || view->Object().IsBeingDestroyed())
    {
        return nullptr;
    }
    return &view->Object();
}

void DrawnActionViews::ShowFxOnBuff(Buff& buff, const std::string& effectsAsset)
{
    engine::SceneObject* icon = BuffIconOf(buff);
    if (icon != nullptr && icon->IsActiveInHierarchy())
    {
        TileUtil::ShowFx(icon->GetTransform().Position(), effectsAsset);
    }
}

void DrawnActionViews::HideBuffIcon(Buff& buff)
{
    if (engine::SceneObject* icon = BuffIconOf(buff))
    {
        icon->SetActive(false);
    }
}

void DrawnActionViews::ShowFxOnCell(int cell, const std::string& effectsAsset)
{
    const ViewLocator* directory = ViewLocator::Instance();
    const BoardView* board = directory != nullptr ? directory->GetBoardView() : nullptr;
    if (engine::SceneObject* floor = board != nullptr ? board->FloorTile(cell) : nullptr)
    {
        TileUtil::ShowFx(floor->GetTransform().Position(), effectsAsset);
    }
}

void DrawnActionViews::ShowRain(bool isRaining)
{
    engine::SceneObject* rain = _rain.Get();
    if (!isRaining)
    {
        if (rain != nullptr)
        {
            rain->SetActive(false);
        }
        return;
    }
    const ViewLocator* directory = ViewLocator::Instance();
    engine::SceneObject* layer = directory != nullptr ? directory->MainUi.Get() : nullptr;
    if (rain == nullptr && layer != nullptr)
    {
        try
        {
            rain = &Assets::EffectAssetsLoader.CreateGameObject(EffectsAssets::Rain, false);
            _rain = rain;
        }
        catch (const std::exception& error)
        {
            engine::Log::Error(std::string("Missing effect \"") + EffectsAssets::Rain +
                               "\": " + error.what());
        }
    }
    if (rain == nullptr || layer == nullptr)
    {
        return;
    }
    rain->SetParent(layer, false);
    rain->GetTransform().SetLocalPosition({});
    rain->SetActive(true);
}

void DrawnActionViews::HideTileView(Tile& tile)
{
    if (engine::SceneObject* object = ViewObjectOf(tile, "HideTileView"))
    {
        object->SetActive(false);
    }
}

void DrawnActionViews::MeltTileView(Tile& tile, float delaySeconds)
{
    if (engine::SceneObject* object = ViewObjectOf(tile, "MeltTileView"))
    {
        Melt(*object, delaySeconds, {});
    }
}

void DrawnActionViews::MeltGhostOver(Tile& tile, const std::string& tileId, float delaySeconds)
{
    engine::SceneObject* under = ViewObjectOf(tile, "MeltGhostOver");
    std::shared_ptr<Tile> ghost = Catalogue::Get().TileById(tileId, tile.Provider);
    if (under == nullptr || ghost == nullptr)
    {
        return;
    }
    TileView* view = TileViews::Bind(*ghost);
    if (view == nullptr)
    {
        return;
    }
    engine::SceneObject& object = view->Object();
    object.SetParent(under->Parent(), false);
    object.GetTransform().SetPosition(under->GetTransform().Position());
    // The ghost is kept alive by its melt and released once it has melted.
    Melt(object, delaySeconds, [ghost] { TileViews::Release(*ghost); });
}

void DrawnActionViews::ShowToast(const std::string& message)
{
    if (!message.empty())
    {
        ToastPresenter::Get().ShowError(message, TOAST_SECONDS);
    }
}

void DrawnActionViews::ShowTooltip(Tile& tile, float seconds)
{
    if (TileToolTip* tooltip = TileToolTip::Instance())
    {
        tooltip->Show(tile, seconds);
    }
}

void DrawnActionViews::PlaySound(const std::string& path)
{
    Sounds::PlaySound(path);
}

void DrawnActionViews::PlayNarratorLine(const std::string& path)
{
    Sounds::PlayVelkinVo(path);
}

void DrawnActionViews::ShowSpinningSprites(Tile& tile, int quantity, const std::string& sprite)
{
    SpinningCoin::ShowMultiple(quantity, ShowerSource(tile), sprite);
}

void DrawnActionViews::ShowSpinningSpritesOnPerk(const Processor* perk, int quantity,
                                                 const std::string& sprite)
{
    engine::SceneObject* sticker = BoardPerkStickers::ObjectOf(perk);
    if (sticker == nullptr)
    {
        engine::Log::Error("Found case where there was no sticker for an existing processor!");
        return;
    }
    SpinningCoin::ShowMultiple(quantity, sticker, sprite);
}

void DrawnActionViews::ShakeScreen(float seconds)
{
    if (engine::Camera* camera = CameraUtil::MainCamera())
    {
        engine::ShakeCamera(camera->Object().Manager().GetEngine().GetTweens(), *camera, seconds,
                            SCREEN_SHAKE_STRENGTH);
    }
}

void DrawnActionViews::ShowPing(Tile& tile, float scale)
{
    const Effect* perk = PerkEffectOn(tile);
    engine::SceneObject* object =
        perk != nullptr ? BoardPerkStickers::ObjectOf(perk) : ViewObjectOf(tile, "ShowPing");
    if (object == nullptr)
    {
        return;
    }
    if (StylizedPing* ping = StylizedPing::Create())
    {
        ping->SetScale(scale).ShowOver(*object, true);
    }
}

void DrawnActionViews::ShowPingOnCost(Tile& tile)
{
    engine::SceneObject* cost = CostOf(tile, "ShowPingOnCost");
    if (cost == nullptr)
    {
        return;
    }
    if (StylizedPing* ping = StylizedPing::Create())
    {
        ping->ShowOver(*cost, true);
    }
}

void DrawnActionViews::SyncTopBar()
{
    if (TopBar* bar = TopBar::Instance())
    {
        bar->Sync();
    }
}

void DrawnActionViews::SyncFightButton()
{
    if (FightButton* button = FightButton::Instance())
    {
        button->Sync();
    }
}

void DrawnActionViews::SyncAttackBubble(Monster& monster)
{
    auto* view = dynamic_cast<MonsterView*>(monster.GetView());
    if (view == nullptr)
    {
        return;
    }
    // A monster that cannot strike (stunned) says nothing of its attack.
    if (monster.CurrentAttack == nullptr || !monster.CanAttack())
    {
        view->HideCurrentAttack();
        return;
    }
    MonsterAttackBubbleView* bubble = view->AttackBubbleView.Get();
    if (bubble != nullptr && bubble->GetAttack() == monster.CurrentAttack.get())
    {
        bubble->Sync();
        return;
    }
    // Only the monster in battle wears the bubble: an effect on a monster on the board leaves
    // its card as it is.
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const bool isInBattle = dungeon != nullptr && dungeon->Battle != nullptr &&
                            dungeon->Battle->Monster.get() == &monster;
    if (bubble != nullptr || isInBattle)
    {
        view->ShowCurrentAttack();
    }
}

void DrawnActionViews::ShowDeathIndicator(bool shouldShow)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Hero != nullptr)
    {
        BattleAnimations::Get().ShowDeathIndicator(*dungeon->Hero, shouldShow);
    }
}

void DrawnActionViews::HideBattleCancelButton()
{
    if (BattleScene* scene = BattleScene::Current())
    {
        scene->HideCancelButton();
    }
}

void DrawnActionViews::ShowBattleCancelButton()
{
    if (BattleScene* scene = BattleScene::Current())
    {
        scene->ShowCancelButton();
    }
}

ActionViews::ButtonHandle DrawnActionViews::ShowButtonAbove(Tile& tile,
                                                            const std::string& buttonAsset,
                                                            float raise, const std::string& label,
                                                            std::function<void()> onPress)
{
    return AcceptButton::ShowAbove(tile, buttonAsset, raise, label, std::move(onPress));
}

void DrawnActionViews::HideButton(ButtonHandle button)
{
    AcceptButton::Hide(button);
}

void DrawnMinionViews::HideTopBar()
{
    DungeonHud::Get().DismissTopBar();
}

void DrawnMinionViews::ShowTopBar()
{
    DungeonHud::Get().ShowTopBar();
}

void DrawnMinionViews::BindMinionCard(Tile& beltTile, Minion& fighter)
{
    if (auto* card = dynamic_cast<MinionView*>(beltTile.GetView()))
    {
        card->SyncWith(fighter);
    }
}

void DrawnMinionViews::ShowFighterAtHeroCard(Minion& fighter, float scale)
{
    auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    HeroCardView* card = screen != nullptr ? screen->HeroCard() : nullptr;
    engine::SceneObject* object = ViewObjectOf(fighter, "ShowFighterAtHeroCard");
    if (card == nullptr || object == nullptr)
    {
        return;
    }
    // The hero card may already be on its way aside; the copy takes the place it left.
    object->Manager().GetEngine().GetTweens().Kill(*object);
    object->SetParent(card->Object().Parent(), false);
    object->GetTransform().SetPosition(BattleScreen::HERO_CARD_POSITION);
    object->GetTransform().SetLocalScale({scale, scale, scale});
    object->SetActive(true);
    if (auto* view = dynamic_cast<MinionView*>(fighter.GetView()))
    {
        view->Sync();
    }
}

void DrawnMinionViews::HideFighter(Minion& fighter)
{
    if (engine::SceneObject* object = ViewObjectOf(fighter, "HideFighter"))
    {
        object->SetActive(false);
    }
}

void DrawnMinionViews::ReleaseFighterCard(Minion& fighter)
{
    auto* view = dynamic_cast<TileView*>(fighter.GetView());
    if (view == nullptr)
    {
        return;
    }
    // Back in the pool the card forgets the copy and the battle screen's size, so that a
    // minion dealt later gets a card of its own size that shows nobody.
    view->Release();
    view->Detach();
    view->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    view->Object().SetActive(false);
}

void DrawnMinionViews::SetSkin(Minion& minion, const std::string& skin)
{
    auto* card = dynamic_cast<MinionView*>(minion.GetView());
    MonsterView* embedded = card != nullptr ? card->MonsterView.Get() : nullptr;
    if (embedded != nullptr && embedded->Figure() != nullptr)
    {
        embedded->Figure()->SetSkin(skin);
    }
}

void DrawnMinionViews::ShowFxAtOrigin(const std::string& fx)
{
    TileUtil::ShowFx({0.0f, 0.0f, 0.0f}, fx);
}

bool DrawnMinionViews::HasPerkSticker(const std::string& perkId)
{
    return BoardPerkStickers::Has(perkId);
}

void DrawnMinionViews::ShowFxAtPerkSticker(const std::string& perkId, const std::string& fx)
{
    BoardPerkStickers::ShowFxAt(perkId, fx);
}

engine::SceneObject* DrawnMinionViews::PerkStickerObject(const std::string& perkId)
{
    return BoardPerkStickers::ObjectOf(perkId);
}

engine::SceneObject* DrawnMinionViews::ProcessorStickerObject(const Processor* perk)
{
    engine::SceneObject* sticker = BoardPerkStickers::ObjectOf(perk);
    if (sticker == nullptr)
    {
        engine::Log::Error("Found case where there was no sticker for an existing processor!");
    }
    return sticker;
}

void DrawnMinionViews::SyncPerkStickerAfter(const std::string& perkId, float realSeconds)
{
    BoardPerkStickers::SyncAfter(perkId, realSeconds);
}

void DrawnMinionViews::GrowPerkSticker(Trait& perk, float seconds)
{
    BoardPerkStickers::Grow(perk, seconds);
}

void DrawnMonsterTraitViews::AddStealthPulse(Tile& tile)
{
    engine::SceneObject* object = ViewObjectOf(tile, "AddStealthPulse");
    if (object != nullptr && object->GetComponent<StealthPulseBehavior>() == nullptr)
    {
        object->AddComponent<StealthPulseBehavior>();
    }
}

void DrawnMonsterTraitViews::RemoveStealthPulse(Tile& tile)
{
    if (engine::SceneObject* object = ViewObjectOf(tile, "RemoveStealthPulse"))
    {
        for (auto* pulse : object->GetComponents<StealthPulseBehavior>())
        {
            object->Manager().DestroyImmediate(*pulse);
        }
    }
}

void DrawnMonsterTraitViews::AddDefendedMarker(Tile& tile)
{
    engine::SceneObject* object = ViewObjectOf(tile, "AddDefendedMarker");
    if (object != nullptr && object->GetComponent<Defended>() == nullptr)
    {
        object->AddComponent<Defended>();
    }
}

void DrawnMonsterTraitViews::RemoveDefendedMarker(Tile& tile)
{
    if (engine::SceneObject* object = ViewObjectOf(tile, "RemoveDefendedMarker"))
    {
        for (auto* marker : object->GetComponents<Defended>())
        {
            object->Manager().DestroyImmediate(*marker);
        }
    }
}

void DrawnMonsterTraitViews::ShowTriggerSpecial(Monster& monster)
{
    if (auto* view = dynamic_cast<MonsterView*>(monster.GetView()))
    {
        view->ShowTriggerSpecial();
    }
}

void DrawnMinionViews::ShowDraft(DraftScreen& screen)
{
    DraftScreenView::ShowFor(screen);
}

void DrawnMinionViews::HideDraft(DraftScreen& screen)
{
    DraftScreenView::HideFor(screen);
}

void DrawnMinionViews::FloatText(const std::string& text, int /*size*/, Unit* over)
{
    if (over != nullptr)
    {
        CombatTextPresenter::Get().ShowNumber(*over, CombatTextPresenter::Kind::Heal, text,
                                              std::nullopt);
    }
    else
    {
        CombatTextPresenter::Get().ShowScrollingText(text);
    }
}

namespace
{

engine::Tweens& TweensOf(engine::SceneObject& object)
{
    return object.Manager().GetEngine().GetTweens();
}

engine::SceneObject* LiveObjectOf(const Tile& tile, std::string_view request)
{
    return LiveViews::ObjectOf(&tile, request);
}

// Where the hero bubble of the top bar sits in the world, when the bar shows one.
std::optional<engine::Vec3> HeroBubblePoint()
{
    engine::SceneObject* heart = TopBarPresenter::Get().HealthDisplay();
    const HeroBubbleView* bubble =
        heart != nullptr ? heart->GetComponentInParent<HeroBubbleView>() : nullptr;
    if (bubble == nullptr)
    {
        return std::nullopt;
    }
    return bubble->WorldPoint();
}

} // namespace

void DrawnMonsterTraitViews::SetClicksEnabled(Tile& tile, bool isEnabled)
{
    engine::SceneObject* object = LiveObjectOf(tile, "SetClicksEnabled");
    auto* tap = object != nullptr ? object->GetComponent<SelectTileOnBoardBehavior>() : nullptr;
    if (tap != nullptr)
    {
        tap->SetHeld(!isEnabled);
    }
}

engine::Routine DrawnMonsterTraitViews::FlyArmorIcon(Tile& giver, Monster& receiver,
                                                     std::string text)
{
    engine::SceneObject* from = LiveObjectOf(giver, "FlyArmorIcon");
    engine::SceneObject* to = LiveObjectOf(receiver, "FlyArmorIcon");
    CoreIconWithText* icon =
        from != nullptr && to != nullptr
            ? CoreIconWithText::Create(CoreUiAssetsLoader::ICON_ARMOR, text, engine::Color::White())
            : nullptr;
    if (icon == nullptr)
    {
        co_return;
    }
    const ViewLocator* directory = ViewLocator::Instance();
    BoardView* board = directory != nullptr ? directory->GetBoardView() : nullptr;
    engine::SceneObject& object = icon->Object();
    object.SetParent(board != nullptr ? &board->Object() : from->Parent(), false);
    object.SetActive(true);
    object.GetTransform().SetPosition(from->GetTransform().Position());
    object.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    engine::Tweens& tweens = TweensOf(object);
    engine::ScaleTo(tweens, object, 1.0f, ARMOR_ICON_GROW_SECONDS).SetEase(engine::Ease::OutBack);
    const engine::Vec3 destination = to->GetTransform().Position();
    const engine::TweenHandle flight =
        engine::MoveTo(tweens, object, destination, ARMOR_ICON_FLIGHT_SECONDS)
            .SetDelay(ARMOR_ICON_GROW_SECONDS + ARMOR_ICON_WAIT_SECONDS)
            .GetHandle();
    const engine::Handle<engine::SceneObject> kept(&object);
    co_await flight;
    if (engine::SceneObject* live = kept.Get())
    {
        live->SetActive(false);
    }
}

engine::Routine DrawnMonsterTraitViews::SwoopLift(Monster& monster)
{
    engine::SceneObject* object = LiveObjectOf(monster, "SwoopLift");
    const ViewLocator* directory = ViewLocator::Instance();
    engine::SceneObject* layer = directory != nullptr ? directory->MainUi.Get() : nullptr;
    if (object == nullptr)
    {
        co_return;
    }
    _swoopParent = object->Parent();
    _swoopHome = object->GetTransform().Position();
    if (layer != nullptr)
    {
        object->SetParent(layer, true);
    }
    co_await engine::MoveBy(TweensOf(*object), *object, SWOOP_LIFT, SWOOP_LIFT_SECONDS).GetHandle();
}

engine::Routine DrawnMonsterTraitViews::SwoopShake(Monster& monster)
{
    if (engine::SceneObject* object = LiveObjectOf(monster, "SwoopShake"))
    {
        co_await engine::ShakePosition(TweensOf(*object), *object, SWOOP_SHAKE_SECONDS,
                                       SWOOP_SHAKE_STRENGTH, 10, 90.0f)
            .GetHandle();
    }
}

engine::Routine DrawnMonsterTraitViews::SwoopLunge(Monster& monster)
{
    engine::SceneObject* object = LiveObjectOf(monster, "SwoopLunge");
    if (object == nullptr)
    {
        co_return;
    }
    _lungeFrom = object->GetTransform().Position();
    const std::optional<engine::Vec3> bubble = HeroBubblePoint();
    engine::Vec3 direction =
        bubble.has_value() ? *bubble - _lungeFrom : engine::Vec3{0.0f, 1.0f, 0.0f};
    direction.z = 0.0f;
    const float length = direction.Length();
    direction = length > 0.0f ? direction * (SWOOP_LUNGE_REACH / length) : engine::Vec3{};
    co_await engine::MoveBy(TweensOf(*object), *object, direction, SWOOP_LUNGE_SECONDS)
        .SetEase(engine::Ease::InBack)
        .GetHandle();
}

engine::Routine DrawnMonsterTraitViews::SwoopRecoil(Monster& monster)
{
    engine::SceneObject* object = LiveObjectOf(monster, "SwoopRecoil");
    if (object == nullptr)
    {
        co_return;
    }
    const engine::Handle<engine::SceneObject> kept(object);
    co_await engine::MoveTo(TweensOf(*object), *object, _lungeFrom, SWOOP_RECOIL_SECONDS)
        .GetHandle();
    if (engine::SceneObject* live = kept.Get())
    {
        live->GetTransform().SetPosition(_lungeFrom);
    }
}

engine::Routine DrawnMonsterTraitViews::SwoopReturn(Monster& monster)
{
    engine::SceneObject* object = LiveObjectOf(monster, "SwoopReturn");
    if (object == nullptr)
    {
        co_return;
    }
    const engine::Handle<engine::SceneObject> kept(object);
    co_await engine::MoveTo(TweensOf(*object), *object, _swoopHome, SWOOP_RETURN_SECONDS)
        .GetHandle();
    engine::SceneObject* live = kept.Get();
    if (live != nullptr && _swoopParent.Get() != nullptr)
    {
        live->SetParent(_swoopParent.Get(), true);
    }
    _swoopParent = nullptr;
}

engine::Routine DrawnMonsterTraitViews::GrowCardAt(Tile& card, Monster& monster)
{
    engine::SceneObject* object = LiveObjectOf(card, "GrowCardAt");
    engine::SceneObject* at = LiveObjectOf(monster, "GrowCardAt");
    if (object == nullptr)
    {
        co_return;
    }
    const ViewLocator* directory = ViewLocator::Instance();
    if (engine::SceneObject* layer = directory != nullptr ? directory->MainUi.Get() : nullptr)
    {
        object->SetParent(layer, false);
    }
    object->SetActive(true);
    if (at != nullptr)
    {
        object->GetTransform().SetPosition(at->GetTransform().Position());
    }
    object->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    co_await engine::ScaleTo(TweensOf(*object), *object, 1.0f, CARD_GROW_SECONDS)
        .SetEase(engine::Ease::InOutBack)
        .GetHandle();
}

void DrawnMonsterTraitViews::ShowDeath(Monster& monster)
{
    if (auto* view = dynamic_cast<MonsterView*>(monster.GetView()))
    {
        view->ShowDeath();
    }
}

void DrawnMonsterTraitViews::ShowStunned(Monster& monster, bool isStunned)
{
    if (auto* view = dynamic_cast<MonsterView*>(monster.GetView()))
    {
        view->ShowStunned(isStunned);
    }
}

void DrawnMonsterTraitViews::ShowFreeze(Monster& monster, bool isFrozen)
{
    if (auto* view = dynamic_cast<MonsterView*>(monster.GetView()))
    {
        view->ShowFreeze(isFrozen);
    }
}

void DrawnMonsterTraitViews::ShowCurrentAttack(Monster& monster)
{
    if (auto* view = dynamic_cast<MonsterView*>(monster.GetView()))
    {
        view->ShowCurrentAttack();
    }
}

void DrawnMonsterTraitViews::HideCurrentAttack(Monster& monster)
{
    if (auto* view = dynamic_cast<MonsterView*>(monster.GetView()))
    {
        view->HideCurrentAttack();
    }
}

void DrawnMonsterTraitViews::EnableShowInfoOnTap(Monster& monster, bool shouldEnable)
{
    if (auto* view = dynamic_cast<MonsterView*>(monster.GetView()))
    {
        view->EnableShowInfoOnTapBehavior(shouldEnable);
    }
}

void DrawnMonsterTraitViews::ShowHitAnimation(Monster& monster)
{
    if (auto* view = dynamic_cast<MonsterView*>(monster.GetView()))
    {
        view->ShowHitAnimation();
    }
}

void DrawnMonsterTraitViews::SyncAttackPattern()
{
    MonsterAttackPatternView::Sync();
}

void DrawnMonsterTraitViews::DismissAttackPattern()
{
    if (MonsterAttackPatternView::IsVisible())
    {
        MonsterAttackPatternView::Dismiss();
    }
}

} // namespace game
