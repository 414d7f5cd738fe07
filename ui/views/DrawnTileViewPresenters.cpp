#include "ui/views/DrawnTileViewPresenters.h"

#include "audio/Sounds.h"
#include "core/CameraUtil.h"
#include "core/View.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/Tile.h"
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
#include "ui/chrome/StylizedPing.h"
#include "ui/hud/PerkViews.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/DraftScreenView.h"
#include "ui/views/MinionView.h"
#include "ui/views/MonsterBehaviours.h"
#include "ui/views/MonsterView.h"
#include "ui/views/TileViews.h"

#include <memory>

namespace game
{
namespace
{

constexpr double MELT_SECONDS = 1.0;
constexpr double TOAST_SECONDS = 2.0;
// How far the whole view moves while the screen shakes.
constexpr float SCREEN_SHAKE_STRENGTH = 30.0f;

engine::SceneObject* ViewObjectOf(const ViewModel& model)
{
    View* view = model.GetView();
    return view != nullptr ? &view->Object() : nullptr;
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
    if (engine::SceneObject* object = ViewObjectOf(tile))
    {
        TileUtil::ShowFx(object->GetTransform().Position(), effectsAsset);
    }
}

void DrawnActionViews::ShowFxOnHero(Hero& hero, const std::string& effectsAsset)
{
    if (engine::SceneObject* object = ViewObjectOf(hero))
    {
        TileUtil::ShowFx(object->GetTransform().Position(), effectsAsset);
    }
}

void DrawnActionViews::HideTileView(Tile& tile)
{
    if (engine::SceneObject* object = ViewObjectOf(tile))
    {
        object->SetActive(false);
    }
}

void DrawnActionViews::MeltTileView(Tile& tile, float delaySeconds)
{
    if (engine::SceneObject* object = ViewObjectOf(tile))
    {
        Melt(*object, delaySeconds, {});
    }
}

void DrawnActionViews::MeltGhostOver(Tile& tile, const std::string& tileId, float delaySeconds)
{
    engine::SceneObject* under = ViewObjectOf(tile);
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

void DrawnActionViews::ShowSpinningSprites(Tile& tile, int quantity, const std::string& /*sprite*/)
{
    // The coins rise from the board cell the tile stands on; a tile in the belt has none.
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const int cell =
        dungeon != nullptr && dungeon->Board != nullptr ? dungeon->Board->IndexOfTile(&tile) : -1;
    if (cell >= 0)
    {
        TopBarPresenter::Get().SpinCoinsAtCell(cell, quantity);
    }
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
    engine::SceneObject* object = ViewObjectOf(tile);
    if (object == nullptr)
    {
        return;
    }
    if (StylizedPing* ping = StylizedPing::Create())
    {
        ping->SetScale(scale).ShowOver(*object, true);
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

void DrawnActionViews::SyncAttackBubble(Monster& /*monster*/)
{
    // Only the monster in battle wears the bubble.
    if (auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current()))
    {
        screen->SyncAttackBubble();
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
    engine::SceneObject* object = ViewObjectOf(tile);
    if (object != nullptr && object->GetComponent<StealthPulseBehavior>() == nullptr)
    {
        object->AddComponent<StealthPulseBehavior>();
    }
}

void DrawnMonsterTraitViews::RemoveStealthPulse(Tile& tile)
{
    if (engine::SceneObject* object = ViewObjectOf(tile))
    {
        for (auto* pulse : object->GetComponents<StealthPulseBehavior>())
        {
            object->Manager().DestroyImmediate(*pulse);
        }
    }
}

void DrawnMonsterTraitViews::AddDefendedMarker(Tile& tile)
{
    engine::SceneObject* object = ViewObjectOf(tile);
    if (object != nullptr && object->GetComponent<Defended>() == nullptr)
    {
        object->AddComponent<Defended>();
    }
}

void DrawnMonsterTraitViews::RemoveDefendedMarker(Tile& tile)
{
    if (engine::SceneObject* object = ViewObjectOf(tile))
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

void DrawnMonsterTraitViews::SetClicksEnabled(Tile& /*tile*/, bool /*isEnabled*/)
{
    // TODO(dungeon effects on screen): the board view's tap behaviour switched off and on.
}

engine::Routine DrawnMonsterTraitViews::FlyArmorIcon(Tile& /*giver*/, Monster& /*receiver*/,
                                                     std::string /*text*/)
{
    // TODO(dungeon effects on screen): the armour icon's flight between the two cards.
    co_return;
}

// TODO(dungeon effects on screen): the harpy's swoop, step by step, and the rascal's card
// growing at its view; until they are drawn the steps pass at once.
engine::Routine DrawnMonsterTraitViews::SwoopLift(Monster& /*monster*/)
{
    co_return;
}

engine::Routine DrawnMonsterTraitViews::SwoopShake(Monster& /*monster*/)
{
    co_return;
}

engine::Routine DrawnMonsterTraitViews::SwoopLunge(Monster& /*monster*/)
{
    co_return;
}

engine::Routine DrawnMonsterTraitViews::SwoopRecoil(Monster& /*monster*/)
{
    co_return;
}

engine::Routine DrawnMonsterTraitViews::SwoopReturn(Monster& /*monster*/)
{
    co_return;
}

engine::Routine DrawnMonsterTraitViews::GrowCardAt(Tile& /*card*/, Monster& /*monster*/)
{
    co_return;
}

} // namespace game
