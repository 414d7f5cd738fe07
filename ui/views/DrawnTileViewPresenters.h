#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "presenters/ActionViews.h"
#include "presenters/MinionViews.h"
#include "presenters/MonsterTraitViews.h"

namespace game
{

// What the action effects show on the tiles' cards.
class DrawnActionViews final : public ActionViews
{
public:
    void ShowFxOnTile(Tile& tile, const std::string& effectsAsset) override;
    void ShowFxOnCost(Tile& tile, const std::string& effectsAsset) override;
    void ShowFxOnHero(Hero& hero, const std::string& effectsAsset) override;
    void ShowFxOnBuff(Buff& buff, const std::string& effectsAsset) override;
    void HideBuffIcon(Buff& buff) override;
    void ShowFxOnCell(int cell, const std::string& effectsAsset) override;
    // The rain object is made once and kept for the next storm.
    void ShowRain(bool isRaining) override;
    void HideTileView(Tile& tile) override;
    void MeltTileView(Tile& tile, float delaySeconds) override;
    void MeltGhostOver(Tile& tile, const std::string& tileId, float delaySeconds) override;
    void ShowToast(const std::string& message) override;
    void ShowTooltip(Tile& tile, float seconds) override;
    void PlaySound(const std::string& path) override;
    void PlayNarratorLine(const std::string& path) override;
    void ShowSpinningSprites(Tile& tile, int quantity, const std::string& sprite) override;
    void ShowSpinningSpritesOnPerk(const Processor* perk, int quantity,
                                   const std::string& sprite) override;
    void ShakeScreen(float seconds) override;
    // Over the tile's view, or over the perk's sticker for a perk's own tile.
    void ShowPing(Tile& tile, float scale) override;
    void ShowPingOnCost(Tile& tile) override;
    void SyncTopBar() override;
    void SyncFightButton() override;
    void SyncAttackBubble(Monster& monster) override;
    // The skull on the hero card: the cost would kill the hero.
    void ShowDeathIndicator(bool shouldShow) override;
    void HideBattleCancelButton() override;
    void ShowBattleCancelButton() override;
    ButtonHandle ShowButtonAbove(Tile& tile, const std::string& buttonAsset, float raise,
                                 const std::string& label, std::function<void()> onPress) override;
    void HideButton(ButtonHandle button) override;

private:
    engine::Handle<engine::SceneObject> _rain;
};

// A minion's belt card bound to its fighting copy, and companion skins.
class DrawnMinionViews final : public MinionViews
{
public:
    void HideTopBar() override;
    void ShowTopBar() override;
    void BindMinionCard(Tile& beltTile, Minion& fighter) override;
    void ShowFighterAtHeroCard(Minion& fighter, float scale) override;
    void HideFighter(Minion& fighter) override;
    void ReleaseFighterCard(Minion& fighter) override;
    void SetSkin(Minion& minion, const std::string& skin) override;
    void ShowFxAtOrigin(const std::string& fx) override;
    bool HasPerkSticker(const std::string& perkId) override;
    void ShowFxAtPerkSticker(const std::string& perkId, const std::string& fx) override;
    engine::SceneObject* PerkStickerObject(const std::string& perkId) override;
    engine::SceneObject* ProcessorStickerObject(const Processor* perk) override;
    void SyncPerkStickerAfter(const std::string& perkId, float realSeconds) override;
    void GrowPerkSticker(Trait& perk, float seconds) override;
    // The draft's choose-one screen over the dungeon.
    void ShowDraft(DraftScreen& screen) override;
    void HideDraft(DraftScreen& screen) override;
    // Over the unit as its floating numbers rise, or across the middle of the screen.
    void FloatText(const std::string& text, int size, Unit* over) override;
};

// The stealth pulse, the defended mark and the special flash on monster cards.
class DrawnMonsterTraitViews final : public MonsterTraitViews
{
public:
    void AddStealthPulse(Tile& tile) override;
    void RemoveStealthPulse(Tile& tile) override;
    void AddDefendedMarker(Tile& tile) override;
    void RemoveDefendedMarker(Tile& tile) override;
    void ShowTriggerSpecial(Monster& monster) override;
    void SetClicksEnabled(Tile& tile, bool isEnabled) override;
    engine::Routine FlyArmorIcon(Tile& giver, Monster& receiver, std::string text) override;
    engine::Routine SwoopLift(Monster& monster) override;
    engine::Routine SwoopShake(Monster& monster) override;
    engine::Routine SwoopLunge(Monster& monster) override;
    engine::Routine SwoopRecoil(Monster& monster) override;
    engine::Routine SwoopReturn(Monster& monster) override;
    engine::Routine GrowCardAt(Tile& card, Monster& monster) override;
    void ShowDeath(Monster& monster) override;
    void ShowStunned(Monster& monster, bool isStunned) override;
    void ShowFreeze(Monster& monster, bool isFrozen) override;
    void ShowHitAnimation(Monster& monster) override;
    void ShowCurrentAttack(Monster& monster) override;
    void HideCurrentAttack(Monster& monster) override;
    void EnableShowInfoOnTap(Monster& monster, bool shouldEnable) override;
    void SyncAttackPattern() override;
    void DismissAttackPattern() override;

    static constexpr double ARMOR_ICON_GROW_SECONDS = 0.2;
    static constexpr double ARMOR_ICON_WAIT_SECONDS = 0.4;
    static constexpr double ARMOR_ICON_FLIGHT_SECONDS = 0.3;
    static constexpr engine::Vec3 SWOOP_LIFT{0.0f, 0.0f, -100.0f};
    static constexpr double SWOOP_LIFT_SECONDS = 0.5;
    static constexpr double SWOOP_SHAKE_SECONDS = 0.8;
    static constexpr float SWOOP_SHAKE_STRENGTH = 100.0f;
    static constexpr float SWOOP_LUNGE_REACH = 1000.0f;
    static constexpr double SWOOP_LUNGE_SECONDS = 0.3;
    static constexpr double SWOOP_RECOIL_SECONDS = 0.2;
    static constexpr double SWOOP_RETURN_SECONDS = 0.3;
    static constexpr double CARD_GROW_SECONDS = 0.3;

private:
    // The swoop's places between its steps: the cell's parent and the world point the view left
    // from, and where it lunged from.
    engine::Handle<engine::SceneObject> _swoopParent;
    engine::Vec3 _swoopHome{};
    engine::Vec3 _lungeFrom{};
};

} // namespace game
