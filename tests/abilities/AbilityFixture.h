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

namespace game
{
class Ability;
class Item;
} // namespace game

namespace game::testing
{

// The picking of a target as a test drives it: the marked targets wait for a tap, a use spends
// its charge through the real exhaust task, and a battle's confirmation button waits for a
// press.
class AbilityTapSupport final : public TargetedEffect::Support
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

// A dungeon in progress on a headless engine the test steps, for playing abilities through the
// real tasks. The catalogue builds the real abilities, minions and items, and before them a few
// plain stand-ins: monsters "Rat" (3 hit points, hits for 2), "Ogre" (8, hits for 4), "Brute"
// (12, hits for 1) and "Boss" (20, hits for 5, a boss); items "Sword" (a weapon), "Bow" (a
// ranged weapon), "Shield" (armour giving 3 block) and "Potion"; "Spark", an ability costing 3;
// and "Curse", a curse costing 4. Tests add tiles of their own with Define.
class AbilityFixture : public SteppedRunFixture
{
public:
    using EffectList = std::vector<std::shared_ptr<Effect>>;
    using TileMaker = std::function<std::shared_ptr<Tile>()>;

protected:
    void SetUp() override;
    void TearDown() override;

    // A test tile of the id, made afresh on every build.
    void Define(const std::string& id, TileMaker make);
    // An ability whose effects the function makes afresh for every build.
    void DefineAbility(const std::string& id, std::function<EffectList()> effects, int cost = 1,
                       int durability = 0);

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
    // Takes the board tile into the belt through the real task, paying for it.
    void Take(Tile& tile);
    // Empties the belt and its selection, without any notification.
    void ClearBelt();
    // Saves the run to its file and loads it back, as quitting and continuing does, with the
    // loaded dungeon's belt in use.
    void SaveAndLoad();
    // Whether the belt still holds the tile.
    bool Holds(const Tile& tile);
    int Hp(const Monster& monster) const { return monster.CurrentHp(); }

    std::map<std::string, TileMaker> standIns;
    RecordingViews views;
    std::shared_ptr<AbilityTapSupport> support;
    std::vector<std::string> toasts;
    engine::ManualClock clock;
};

} // namespace game::testing
