#pragma once

#include "content/TileFactory.h"
#include "effects/base/TargetedEffect.h"
#include "engine/MonotonicClock.h"
#include "model/ItemType.h"
#include "model/Monster.h"
#include "tests/content/RecordingViews.h"
#include "tests/support/SteppedRunFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{

// The picking of a target as a test drives it: the marked targets wait for a tap, a use spends
// its charge through the real exhaust task, and a battle's confirmation button waits for a
// press.
class TapSupport final : public TargetedEffect::Support
{
public:
    bool IsBoardSelectionQueued() override { return false; }
    void ShowValidTargets(const Effect::TileList& targets) override;
    void MarkTarget(Tile& target, std::function<void(Tile*)> onTargeted) override;
    void UnmarkTarget(Tile& target) override { taps.erase(target.Guid); }
    void EnableTap(Tile& /*target*/) override {}
    void UnhighlightAllTiles() override {}
    void ExhaustTile(Tile& tile, Belt* belt, const std::string& channel) override;
    std::shared_ptr<Effect> MakeConfirmation(std::function<void()> afterActivate) override;

    // The ids of the targets offered last, in board order.
    std::vector<std::string> offered;
    std::map<std::string, std::function<void(Tile*)>> taps;
    std::function<void()> battleButton;
};

// A dungeon in progress on a headless engine the test steps, for using belt tiles through the
// real tasks as a player taps them: the targeting is the test's (TapSupport), the toasts are
// recorded, the hero hits for 1 and the generator is seeded. The catalogue answers with the
// fixture's stand-ins first, then with CatalogueBuilder.
class TapFixture : public SteppedRunFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The catalogue's builder of an id no stand-in answers: every table unless a fixture
    // narrows it.
    virtual TileFactory::Builder CatalogueBuilder(const std::string& id) const;

    // Plain stand-ins: a monster whose attacks each deal one of the blows, in order; an item of
    // the type; an ability of the cost with infinite charges.
    static std::shared_ptr<Tile> MonsterOf(int hp, const std::vector<int>& blows,
                                           bool isBoss = false);
    static std::shared_ptr<Tile> ItemOf(ItemType type, int durability);
    static std::shared_ptr<Tile> AbilityOf(int cost, bool isCurse = false);

    std::shared_ptr<Tile> CarryNew(const std::string& id, int slot)
    {
        return Carry(Make(id), slot);
    }
    std::shared_ptr<Monster> MonsterAt(const std::string& id, int cell)
    {
        return Place(Make<Monster>(id), cell);
    }

    // A battle against the monster, with its first attack coming (begun at once, not through
    // the board's tap and fight button).
    void Fight(Monster& monster);
    // Selects the belt tile as a tap on it would; a refusal lands in the toasts.
    void Select(Tile& tile);
    // Taps a marked target; fails when the target is not marked.
    void Tap(Tile& target);
    // Presses the one confirmation button on show, later than the last press.
    void Confirm();
    // Selects the belt tile and confirms it, then lets the timeline run.
    void Use(Tile& tile);
    // Selects the belt tile and taps the target (confirms it in a battle), then lets the
    // timeline run.
    void Use(Tile& tile, Tile& target);

    std::map<std::string, TileFactory::Builder> standIns;
    RecordingViews views;
    std::shared_ptr<TapSupport> support;
    std::vector<std::string> toasts;
    engine::ManualClock clock;
};

} // namespace game::testing
