#pragma once

#include <functional>
#include <string>

namespace game
{

class Buff;
class Hero;
class Monster;
class Processor;
class Tile;
class Unit;

// What the action effects show and play, kept behind one small interface so that the effects
// run the same with no screen at all. The dungeon views install the drawn one; until then, and
// headless, HeadlessActionViews plays the sounds and shows nothing. The installed instance is
// not owned here.
class ActionViews
{
public:
    // A button shown above a tile until it is taken away; 0 is no button.
    using ButtonHandle = int;

    virtual ~ActionViews();

    // The installed views, or the headless ones.
    static ActionViews& Get();
    // Null goes back to the headless views.
    static void Install(ActionViews* views);

    // An empty path plays nothing.
    virtual void PlaySound(const std::string& path) = 0;
    virtual void PlayNarratorLine(const std::string& path) = 0;
    // Nothing happens for a tile without a view.
    virtual void ShowFxOnTile(Tile& tile, const std::string& effectsAsset) = 0;
    // Over the cost shown on the tile's view; nothing for a view that shows no cost.
    virtual void ShowFxOnCost(Tile& tile, const std::string& effectsAsset) = 0;
    virtual void ShowFxOnHero(Hero& hero, const std::string& effectsAsset) = 0;
    // On the floor of a board cell, whatever stands in it; nothing for a cell off the board.
    virtual void ShowFxOnCell(int cell, const std::string& effectsAsset) = 0;
    // Over the buff's icon; nothing for a buff that is not shown.
    virtual void ShowFxOnBuff(Buff& buff, const std::string& effectsAsset) = 0;
    // The buff's icon leaves its unit's row; nothing for a buff that is not shown.
    virtual void HideBuffIcon(Buff& buff) = 0;
    // The rain over the whole dungeon while a storm stands on the board.
    virtual void ShowRain(bool isRaining) = 0;
    // On the unit's tile (a monster or a minion), or on the hero; nothing for none.
    void ShowFxOnUnit(Unit* unit, const std::string& effectsAsset);
    // Spinning coins (or the given sprite) rising from the tile, one every 0.2 s: from its board
    // cell, its belt card or, for a perk's own tile, the perk's sticker.
    virtual void ShowSpinningSprites(Tile& tile, int quantity, const std::string& sprite) = 0;
    // The same from the sticker of the hero's perk that has this processor (only compared,
    // never read); nothing without a sticker.
    virtual void ShowSpinningSpritesOnPerk(const Processor* perk, int quantity,
                                           const std::string& sprite) = 0;
    virtual void ShakeScreen(float seconds) = 0;
    // A stylized ping over the tile's view, attached to the view's parent.
    virtual void ShowPing(Tile& tile, float scale) = 0;
    // A stylized ping of the default size over the cost shown on the tile's view.
    virtual void ShowPingOnCost(Tile& tile) = 0;
    virtual void HideTileView(Tile& tile) = 0;
    // Shrinks the tile's view away over 1 s after the delay.
    virtual void MeltTileView(Tile& tile, float delaySeconds) = 0;
    // The same for a fresh tile of the id, built with a view over the given tile's view.
    virtual void MeltGhostOver(Tile& tile, const std::string& tileId, float delaySeconds) = 0;
    virtual void SyncTopBar() = 0;
    virtual void SyncFightButton() = 0;
    virtual void SyncAttackBubble(Monster& monster) = 0;
    virtual void ShowToast(const std::string& message) = 0;
    virtual void ShowTooltip(Tile& tile, float seconds) = 0;
    virtual void ShowDeathIndicator(bool shouldShow) = 0;
    virtual void HideBattleCancelButton() = 0;
    virtual void ShowBattleCancelButton() = 0;
    // A button of the core interface pack's asset, raised above the tile's view, whose press
    // runs the action. Without a tile view nothing can be pressed and the answer is 0.
    virtual ButtonHandle ShowButtonAbove(Tile& tile, const std::string& buttonAsset, float raise,
                                         const std::string& label,
                                         std::function<void()> onPress) = 0;
    // Drops the button's press listeners and puts it away; nothing for 0.
    virtual void HideButton(ButtonHandle button) = 0;
};

} // namespace game
