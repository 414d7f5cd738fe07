#pragma once

#include "content/TileFactory.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "tests/content/RecordingViews.h"
#include "tests/support/BattleFixture.h"
#include "tests/support/BattleRecorders.h"
#include "tests/support/Installed.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{

// A dungeon in progress on a headless engine the test steps, for playing the items of the base
// set through the real rules. The catalogue builds the real weapons and armour, plus whatever the
// test adds to `extraTiles`; monsters the test adds keep their attack pattern when a battle
// rebuilds them by id. What the items show and play is written into `views`.
class WeaponFixture : public BattleFixture
{
protected:
    using TileMaker = std::function<std::shared_ptr<Tile>()>;

    void SetUp() override;

    // The catalogue's item of the id, as the catalogue hands it out.
    std::shared_ptr<Item> Build(const std::string& id);
    // The item, built and put into the belt slot.
    std::shared_ptr<Item> CarryBuilt(const std::string& id, int slot);
    // The same, selected in the belt through the selection rules; false when they refuse.
    bool Equip(const std::shared_ptr<Tile>& tile);
    bool IsEquipped(const std::shared_ptr<Tile>& tile);

    // A monster in the cell (none for -1) whose every attack hits for the damages in turn.
    std::shared_ptr<Monster> AddMonster(const std::string& id, int hp, std::vector<int> hits,
                                        int cell);
    // Flees the battle under way (taking the parting blow) and waits until it is over.
    void LeaveBattle();
    // The real weapons and armour, and the test's extra tiles.
    TileFactory::Builder CatalogueFallback(const std::string& id) override;

    // The refusal toasts shown, in order.
    std::vector<std::string>& Toasts();

    std::map<std::string, TileMaker> extraTiles;
    RecordingViews views;
    Installed<ToastPresenter, ToastRecorder> toasts;
    // A living monster waiting in the dungeon deck, so the dungeon is not over until a test
    // takes it out.
    std::shared_ptr<Monster> lurker;
};

} // namespace game::testing
