#pragma once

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
    void ShowFxOnHero(Hero& hero, const std::string& effectsAsset) override;
    void HideTileView(Tile& tile) override;
    void MeltTileView(Tile& tile, float delaySeconds) override;
    void MeltGhostOver(Tile& tile, const std::string& tileId, float delaySeconds) override;
    void ShowToast(const std::string& message) override;
    void ShowTooltip(Tile& tile, float seconds) override;
};

// A minion's belt card bound to its fighting copy, and companion skins.
class DrawnMinionViews final : public MinionViews
{
public:
    void HideTopBar() override;
    void ShowTopBar() override;
    void BindMinionCard(Tile& beltTile, Minion& fighter) override;
    void SetSkin(Minion& minion, const std::string& skin) override;
    void ShowFxAtOrigin(const std::string& fx) override;
    bool HasPerkSticker(const std::string& perkId) override;
    void ShowFxAtPerkSticker(const std::string& perkId, const std::string& fx) override;
    void SyncPerkStickerAfter(const std::string& perkId, float realSeconds) override;
    void GrowPerkSticker(Trait& perk, float seconds) override;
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
};

} // namespace game
