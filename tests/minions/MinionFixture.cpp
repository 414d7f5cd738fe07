#include "tests/minions/MinionFixture.h"

#include "content/CatalogueTables.h"
#include "content/TileFactory.h"
#include "core/DebounceHelper.h"
#include "core/Stat.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Belt.h"
#include "model/Companion.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Minion.h"
#include "presenters/DraftScreen.h"
#include "rules/ActiveHeroManager.h"
#include "rules/BeltManager.h"
#include "rules/Numbers.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/SelectTileInBeltTask.h"

#include <utility>

namespace game::testing
{
namespace
{

std::shared_ptr<Tile> StandIn(const std::string& id)
{
    auto ability = std::make_shared<Ability>();
    ability->Id = id;
    ability->Durability = std::make_unique<Stat>(Numbers::INFINITE);
    ability->CanMinionUse = true;
    return ability;
}

std::vector<std::shared_ptr<Attack>> Strikes(int damage)
{
    auto attack = std::make_shared<Attack>();
    attack->SetName("Strike");
    attack->AddDetail(AttackDetail::Attack(damage));
    return {attack};
}

} // namespace

void DeathWitness::OnMinionDied(Minion* minion)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    bool inBelt = false;
    if (dungeon != nullptr && dungeon->Belt != nullptr && minion != nullptr)
    {
        for (const auto& held : dungeon->Belt->Minions())
        {
            inBelt = inBelt || held->Id == minion->Id;
        }
    }
    _journal->push_back(std::string("died ") + (inBelt ? "in belt" : "after removal"));
}

void MinionFixture::SetUp()
{
    SteppedRunFixture::SetUp();
    views = std::make_unique<ActionViewsRecorder>();
    DebounceHelper::Instance().Forget();
    DebounceHelper::Instance().SetClock(clock);
    TileFactory::SetBuilderLookup(
        [this](const std::string& id) -> TileFactory::Builder
        {
            if (const auto it = catalogue.find(id); it != catalogue.end())
            {
                return it->second;
            }
            for (const auto& entry : CompanionTileTable())
            {
                if (entry.id == id)
                {
                    return entry.build;
                }
            }
            return [id] { return StandIn(id); };
        });
}

void MinionFixture::TearDown()
{
    DraftScreen::CloseAll();
    SteppedRunFixture::TearDown();
    views.reset();
    DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
    DebounceHelper::Instance().Forget();
}

std::shared_ptr<Monster> MinionFixture::AddMonster(const std::string& id, int hp, int damage,
                                                   int cell)
{
    catalogue[id] = [damage]() -> std::shared_ptr<Tile>
    {
        auto monster = std::make_shared<Monster>();
        monster->Hp = std::make_unique<Stat>(10);
        monster->Attacks = Strikes(damage);
        return monster;
    };
    auto monster = MakeTile<Monster>(id);
    monster->Guid = id + "-" + std::to_string(cell);
    monster->Hp = std::make_unique<Stat>(hp);
    monster->Attacks = Strikes(damage);
    for (const auto& attack : monster->Attacks)
    {
        attack->Owner = monster.get();
    }
    Place(monster, cell);
    return monster;
}

std::shared_ptr<Minion> MinionFixture::MakeMinion(const std::string& id, int hp, int attack)
{
    auto minion = MakeTile<Minion>(id);
    minion->Hp = std::make_unique<Stat>(hp);
    minion->Attack = attack;
    minion->Guid = id + "-guid";
    return minion;
}

std::shared_ptr<Companion> MinionFixture::TakeCompanion()
{
    auto tile = TileFactory::TileById("VidoMinion", &RunProvider());
    auto companion = std::dynamic_pointer_cast<Companion>(tile);
    AddTileToBeltTask::Execute(tile, true, true, nullptr);
    Settle();
    return companion;
}

void MinionFixture::Tap(const std::shared_ptr<Tile>& tile, Belt* belt)
{
    SelectTileInBeltTask::Execute(tile.get(), belt != nullptr ? belt : &TheBelt(), true);
    Settle();
}

Unit* MinionFixture::ActiveUnit() const
{
    return ActiveHeroManager::Instance().ActiveUnit;
}

} // namespace game::testing
