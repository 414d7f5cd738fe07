#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <functional>
#include <memory>
#include <string>

namespace game
{

class Belt;

// Makes its tile need a target and runs the picking of one. Outside a battle the valid targets
// on the board are marked and tapping one applies the tile to it; in a battle the only target is
// the monster being fought, and a confirmation button applies the tile to it. Applying the tile
// to a target applies every other effect of the tile to it and announces the targeting. The
// list of valid targets comes from the selectors among the tile's effects.
class TargetedEffect : public Effect, public IRequiresTarget
{
public:
    class TargetTypeBottomRowMonsters;
    class TargetTypeNonBossMonsters;
    class TargetTypeSpecificTileType;

    // What the targeting needs of the board's views, the belt tasks and the confirmation button,
    // which the layers that own them provide by installing one. Without one the picking marks
    // nothing on screen, a use spends no charge and a battle shows no button: the rules of the
    // targeting still run.
    class Support
    {
    public:
        virtual ~Support() = default;

        // Whether the player is in the middle of picking a board tile.
        virtual bool IsBoardSelectionQueued() = 0;
        // Queues the highlighting of the targets on the board.
        virtual void ShowValidTargets(const TileList& targets) = 0;
        // Turns off the target's board tap, replaces any target marker on its view with a new
        // one, and has onTargeted called with the target when the pointer is released on it.
        virtual void MarkTarget(game::Tile& target,
                                std::function<void(game::Tile*)> onTargeted) = 0;
        // Stops listening to the target's marker and removes it, when its view has one.
        virtual void UnmarkTarget(game::Tile& target) = 0;
        // Turns the target's board tap back on, when it still has a view with one.
        virtual void EnableTap(game::Tile& target) = 0;
        // Puts every highlighted object back where it was.
        virtual void UnhighlightAllTiles() = 0;
        // Uses up a charge of the tile; the tasks this queues go to the channel.
        virtual void ExhaustTile(game::Tile& tile, Belt* belt, const std::string& channel) = 0;
        // A confirmation button for the tile that applies none of the tile's effects itself and
        // runs afterActivate when pressed; none when no button can be made.
        virtual std::shared_ptr<Effect> MakeConfirmation(std::function<void()> afterActivate) = 0;
    };

    // The channel a use spends its charge on: the all-zero GUID, apart from the default channel.
    static constexpr const char* EXHAUST_CHANNEL = "00000000-0000-0000-0000-000000000000";
    // The delay, in real time, before the former targets' board taps come back.
    static constexpr float TAP_RESTORE_DELAY = 0.5f;

    TargetedEffect();
    ~TargetedEffect() override;

    static void SetSupport(std::shared_ptr<Support> support);

    bool RequiresTarget() const override { return true; }
    IRequiresTarget* AsRequiresTarget() override { return this; }
    void OnActivate() override;
    void OnDeactivate() override;
    void OnAddedToDungeon(game::Tile* tile) override;
    // A tile selected before the battle gets its button when the battle begins.
    void OnBattleBegin() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
    // Without a target it does nothing: it only acts through the picking.
    using Effect::Apply;
    // Applies every other effect of its tile to the target, then announces the targeting.
    // Abilities that act on the target in their own way replace it; a false answer refuses the
    // target, and the tile keeps its charge and its selection.
    bool Apply(game::Tile* target) override;
    // The bookkeeping after a use outside a battle: deselects and exhausts the tile, tells the
    // other belt tiles and announces an ability, then ends the picking.
    virtual void AfterApply();

    // The board cell the target of the use being applied stood in when it was picked, or -1
    // for another tile or outside a use: a blow that slays the target takes it off the board
    // before the effects after the blow ask where it was.
    static int CellAtUse(const game::Tile* target);

protected:
    static Support* GetSupport();

private:
    // Ends the picking on every valid target: markers off now, board taps back shortly after.
    void Finish();
    void AddConfirmation();
    void OnTargetTapped(game::Tile* target);
    void ApplyInBattle();

    // The button of the current battle, or none while no button is shown.
    std::shared_ptr<Effect> _inBattleConfirmation;
};

} // namespace game
