#pragma once

#include <functional>
#include <string>

namespace game
{

class Hero;
class Monster;
class Tile;
class Unit;

// What the action effects show and play, kept behind one small interface so that the effects
// run the same with no screen at all. The default plays sounds through the sound table and shows
// nothing; the dungeon views install their own, and tests install a recorder. The installed
// instance is not owned here.
class ActionViews
{
public:
    // A button shown above a tile until it is taken away; 0 is no button.
    using ButtonHandle = int;

    virtual ~ActionViews();

    // The installed views, or the headless default.
    static ActionViews& Get();
    // Null goes back to the headless default.
    static void Install(ActionViews* views);

    // An empty path plays nothing.
    virtual void PlaySound(const std::string& path);
    virtual void PlayNarratorLine(const std::string& path);
    // Nothing happens for a tile without a view.
    virtual void ShowFxOnTile(Tile& /*tile*/, const std::string& /*effectsAsset*/) {}
    virtual void ShowFxOnHero(Hero& /*hero*/, const std::string& /*effectsAsset*/) {}
    // On the unit's tile (a monster or a minion), or on the hero; nothing for none.
    void ShowFxOnUnit(Unit* unit, const std::string& effectsAsset);
    // Spinning coins (or the given sprite) rising from the tile's view, one every 0.2 s.
    virtual void ShowSpinningSprites(Tile& /*tile*/, int /*quantity*/,
                                     const std::string& /*sprite*/)
    {
    }
    virtual void ShakeScreen(float /*seconds*/) {}
    // A stylized ping over the tile's view, attached to the view's parent.
    virtual void ShowPing(Tile& /*tile*/, float /*scale*/) {}
    virtual void HideTileView(Tile& /*tile*/) {}
    // Shrinks the tile's view away over 1 s after the delay.
    virtual void MeltTileView(Tile& /*tile*/, float /*delaySeconds*/) {}
    // The same for a fresh tile of the id, built with a view over the given tile's view.
    virtual void MeltGhostOver(Tile& /*tile*/, const std::string& /*tileId*/,
                               float /*delaySeconds*/)
    {
    }
    virtual void SyncTopBar() {}
    virtual void SyncFightButton() {}
    virtual void SyncAttackBubble(Monster& /*monster*/) {}
    virtual void ShowToast(const std::string& /*message*/) {}
    virtual void ShowTooltip(Tile& /*tile*/, float /*seconds*/) {}
    virtual void ShowDeathIndicator(bool /*shouldShow*/) {}
    virtual void HideBattleCancelButton() {}
    virtual void ShowBattleCancelButton() {}
    // A button of the core interface pack's asset, raised above the tile's view, whose press
    // runs the action. Without a tile view nothing can be pressed and the answer is 0.
    virtual ButtonHandle ShowButtonAbove(Tile& /*tile*/, const std::string& /*buttonAsset*/,
                                         float /*raise*/, const std::string& /*label*/,
                                         std::function<void()> /*onPress*/)
    {
        return 0;
    }
    // Drops the button's press listeners and puts it away; nothing for 0.
    virtual void HideButton(ButtonHandle /*button*/) {}
};

} // namespace game
