#include "tests/dungeons/DungeonRuleFixture.h"

#include "content/Dungeons.h"
#include "core/Timeline.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "tests/dungeons/StandInCatalogue.h"

#include <utility>

namespace game::testing
{

void DungeonRuleFixture::SetUp()
{
    SteppedRunFixture::SetUp();
    InstallStandInCatalogue();
}

SubDungeon& DungeonRuleFixture::EnterDungeon(const std::string& id)
{
    auto journey = std::make_unique<Journey>();
    journey->Dungeons.push_back(Dungeons::SubDungeonById(id));
    Meta().CurrentJourney = std::move(journey);
    Meta().CurrentDungeonIndex = 0;
    Dungeon().DungeonDeck.Empty();
    return *Meta().CurrentDungeon();
}

void DungeonRuleFixture::StackDeck(std::initializer_list<const char*> ids)
{
    for (const char* id : ids)
    {
        Dungeon().DungeonDeck.AddCard(Build(id));
    }
}

std::shared_ptr<Tile> DungeonRuleFixture::Build(const std::string& id)
{
    return TileFactory::TileById(id, &RunProvider());
}

void DungeonRuleFixture::Settle(double maxSeconds)
{
    constexpr double FRAME = 0.05;
    for (double elapsed = 0.0; elapsed < maxSeconds; elapsed += FRAME)
    {
        if (Timeline::Instance().QueuedEventCount() == 0)
        {
            return;
        }
        Step(FRAME);
    }
    ADD_FAILURE() << "the timeline never went quiet: " << Timeline::Instance().QueuedEventCount()
                  << " tasks still wait";
}

} // namespace game::testing
