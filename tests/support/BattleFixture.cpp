/*
 * Keeps monsters on the board and the tile catalogue in agreement during battle tests. AddMonster
 * stores the attack builder under the monster's id, and the lookup set in SetUp later turns that
 * entry into a new monster with the same attacks. Builders are run anew for each monster, so no
 * two share attack objects.
 */
#include "tests/support/BattleFixture.h"

#include "content/TileFactory.h"
#include "core/Stat.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"

#include <string>
#include <utility>

namespace game::testing
{

void BattleFixture::SetUp()
{
    SteppedRunFixture::SetUp();
    TileFactory::SetBuilderLookup(
        [this](const std::string& id) -> TileFactory::Builder
        {
            const auto it = catalogue.find(id);
            if (it == catalogue.end())
            {
                return CatalogueFallback(id);
            }
            // Copied, so the returned builder no longer depends on the map entry.
            AttackBuilder attacks = it->second;
            return [attacks]() -> std::shared_ptr<Tile>
            {
                auto monster = std::make_shared<Monster>();
                // Catalogue monsters have 10 here, whatever hp AddMonster was given.
                monster->Hp = std::make_unique<Stat>(10);
                monster->Attacks = attacks();
                return monster;
            };
        });
}

TileFactory::Builder BattleFixture::CatalogueFallback(const std::string& /*id*/)
{
    return {};
}

std::shared_ptr<Monster> BattleFixture::AddMonster(const std::string& id, int hp,
                                                   AttackBuilder attacks, int cell)
{
    // Adding the same id again replaces the pattern for later lookups.
    catalogue[id] = attacks;
    auto monster = MakeTile<Monster>(id);
    monster->Guid = id + "-" + std::to_string(cell);
    monster->Hp = std::make_unique<Stat>(hp);
    monster->Attacks = attacks();
    for (const auto& attack : monster->Attacks)
    {
        attack->Owner = monster.get();
    }
    // A negative cell leaves the monster off the board, for the test to place or use loose.
    if (cell >= 0)
    {
        Place(monster, cell);
    }
    return monster;
}

std::shared_ptr<Attack>
BattleFixture::MakeAttack(std::vector<std::shared_ptr<AttackDetail>> details,
                          const std::string& name)
{
    auto attack = std::make_shared<Attack>();
    attack->SetName(name);
    for (auto& detail : details)
    {
        attack->AddDetail(std::move(detail));
    }
    return attack;
}

BattleFixture::AttackBuilder BattleFixture::Hits(std::vector<int> damages)
{
    // One attack per number: {3, 5} gives two attacks of one part each.
    return [damages]
    {
        std::vector<std::shared_ptr<Attack>> attacks;
        for (const int damage : damages)
        {
            attacks.push_back(MakeAttack({AttackDetail::Attack(damage)}));
        }
        return attacks;
    };
}

} // namespace game::testing
