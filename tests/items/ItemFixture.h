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

// A dungeon in progress on a headless engine the test steps. The catalogue holds the rows of
// the base potions, treasure and other items, and a few stand-ins for the tiles they name or
// that a small board needs: monsters ("Rat" 3 hit points hitting for 2, "Ogre" 8 hitting for 4,
// "Skeleton" 4 hitting for 1 then 3, "Boss" 20, a boss), "Sword" and "PlateArmor" items,
// "Spark" (an ability costing 3), "Stab", a "Curse" ability and the minions "MinionSkeleton",
// "MinionAncientSkeleton" and "MinionZevevuz" (5 hit points).
class ItemFixture : public SteppedRunFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<Tile> CarryNew(const std::string& id, int slot)
    {
        return Carry(Make(id), slot);
    }
    std::shared_ptr<Monster> MonsterAt(const std::string& id, int cell)
    {
        return Place(Make<Monster>(id), cell);
    }
    // A catalogue item of the id whose effects the function makes afresh for every build.
    using EffectList = std::vector<std::shared_ptr<Effect>>;
    void DefineItem(const std::string& id, std::function<EffectList()> effects, int durability = 3,
                    ItemType type = ItemType::Other, int cost = 0);

    // A battle against the monster, with its first attack coming (begun at once, not through
    // the board's tap and fight button).
    void Fight(Monster& monster);
    // Selects the belt tile as a tap on it would; a refusal lands in the toasts.
    void Select(Tile& tile);
    // Taps a marked target; fails when the target is not marked.
    void Tap(Tile& target);
    // Presses the one confirmation button on show, later than the last press.
    void Confirm();
    // Selects the belt tile and confirms it, or taps the target outside a battle, then lets the
    // timeline run.
    void Use(Tile& tile);
    void Use(Tile& tile, Tile& target);

    int Durability(const Tile& item) const;

    std::map<std::string, TileFactory::Builder> standIns;
    RecordingViews views;
    std::shared_ptr<TapSupport> support;
    std::vector<std::string> toasts;
    engine::ManualClock clock;
};

} // namespace game::testing
