#pragma once

#include "presenters/ActionViews.h"

namespace game
{

// ActionViews with no screen: nothing is drawn and every wait ends at once.
class HeadlessActionViews : public ActionViews
{
public:
    // Through the sound table.
    void PlaySound(const std::string& path) override;
    void PlayNarratorLine(const std::string& path) override;
    void ShowFxOnTile(Tile& /*tile*/, const std::string& /*effectsAsset*/) override {}
    void ShowFxOnCost(Tile& /*tile*/, const std::string& /*effectsAsset*/) override {}
    void ShowFxOnHero(Hero& /*hero*/, const std::string& /*effectsAsset*/) override {}
    void ShowFxOnBuff(Buff& /*buff*/, const std::string& /*effectsAsset*/) override {}
    void HideBuffIcon(Buff& /*buff*/) override {}
    void ShowSpinningSprites(Tile& /*tile*/, int /*quantity*/,
                             const std::string& /*sprite*/) override
    {
    }
    void ShowSpinningSpritesOnPerk(const Processor* /*perk*/, int /*quantity*/,
                                   const std::string& /*sprite*/) override
    {
    }
    void ShakeScreen(float /*seconds*/) override {}
    void ShowPing(Tile& /*tile*/, float /*scale*/) override {}
    void ShowPingOnCost(Tile& /*tile*/) override {}
    void HideTileView(Tile& /*tile*/) override {}
    void MeltTileView(Tile& /*tile*/, float /*delaySeconds*/) override {}
    void MeltGhostOver(Tile& /*tile*/, const std::string& /*tileId*/,
                       float /*delaySeconds*/) override
    {
    }
    void SyncTopBar() override {}
    void SyncFightButton() override {}
    void SyncAttackBubble(Monster& /*monster*/) override {}
    void ShowToast(const std::string& /*message*/) override {}
    void ShowTooltip(Tile& /*tile*/, float /*seconds*/) override {}
    void ShowDeathIndicator(bool /*shouldShow*/) override {}
    void ShowFxOnCell(int /*cell*/, const std::string& /*effectsAsset*/) override {}
    void ShowRain(bool /*isRaining*/) override {}
    void HideBattleCancelButton() override {}
    void ShowBattleCancelButton() override {}
    ButtonHandle ShowButtonAbove(Tile& /*tile*/, const std::string& /*buttonAsset*/,
                                 float /*raise*/, const std::string& /*label*/,
                                 std::function<void()> /*onPress*/) override
    {
        return 0;
    }
    void HideButton(ButtonHandle /*button*/) override {}
};

} // namespace game
