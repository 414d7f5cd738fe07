#pragma once

#include "content/TileFactory.h"
#include "model/Monster.h"
#include "tests/support/SteppedRunFixture.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game
{
class Attack;
class AttackDetail;
} // namespace game

namespace game::testing
{

// A stepped dungeon with a small catalogue of its own: each monster the test adds is also what
// the catalogue builds for its id, so that the battle start restores the same attack pattern.
class BattleFixture : public SteppedRunFixture
{
protected:
    using AttackBuilder = std::function<std::vector<std::shared_ptr<Attack>>()>;

    void SetUp() override;

    // A monster in the cell whose attacks the builder makes (fresh for every catalogue build).
    std::shared_ptr<Monster> AddMonster(const std::string& id, int hp, AttackBuilder attacks,
                                        int cell);
    // An attack of the given parts.
    static std::shared_ptr<Attack> MakeAttack(std::vector<std::shared_ptr<AttackDetail>> details,
                                              const std::string& name = "Strike");
    static AttackBuilder Hits(std::vector<int> damages);
    // What the catalogue builds for an id that is not one of the added monsters; nothing here.
    virtual TileFactory::Builder CatalogueFallback(const std::string& id);

    std::map<std::string, AttackBuilder> catalogue;
};

} // namespace game::testing
