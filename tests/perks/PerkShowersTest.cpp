#include "core/Stat.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "rules/DungeonUtil.h"
#include "rules/processors/RichProcessor.h"
#include "rules/processors/SurvivorProcessor.h"
#include "rules/processors/VampireProcessor.h"
#include "tests/content/RecordingViews.h"
#include "tests/support/SteppedRunFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class PerkShowersTest : public SteppedRunFixture
{
protected:
    RecordingViews views;
};

// What the perks with rules of their own show from their sticker when they pay out: the gold
// as coins, the health as hearts, each as many as was given.
TEST_F(PerkShowersTest, ThePerkRulesShowWhatTheyGiveRisingFromTheSticker)
{
    struct Case
    {
        const char* name;
        std::function<std::shared_ptr<Processor>()> make;
        std::function<void(Processor&)> trigger;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"Rich",
         [] { return std::make_shared<RichProcessor>(); },
         [](Processor& p) { p.OnDungeonStart(); },
         {"spin 2 coin from a perk sticker"}},
        {"Vampire",
         [] { return std::make_shared<VampireProcessor>(); },
         [](Processor& p) { p.OnMonsterDefeated(nullptr, 0.9f); },
         {"spin 2 health_icon from a perk sticker"}},
        {"Survivor below half",
         [] { return std::make_shared<SurvivorProcessor>(); },
         [](Processor& p) { p.OnMonsterDefeated(nullptr, 0.4f); },
         {"spin 2 health_icon from a perk sticker"}},
        {"Survivor at half",
         [] { return std::make_shared<SurvivorProcessor>(); },
         [](Processor& p) { p.OnMonsterDefeated(nullptr, 0.5f); },
         {}},
    };
    // A monster still on the board: the dungeon is not yet won.
    PlaceNew("Gobloid", 4);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TheHero().Hp->SetCurrent(1);
        views.journal.clear();
        const std::shared_ptr<Processor> processor = c.make();
        ASSERT_FALSE(DungeonUtil::IsCurrentDungeonCompleted());
        c.trigger(*processor);
        Settle(5.0);
        std::vector<std::string> spins;
        for (const std::string& line : views.journal)
        {
            if (line.rfind("spin", 0) == 0)
            {
                spins.push_back(line);
            }
        }
        EXPECT_EQ(spins, c.shown);
    }
}

} // namespace
} // namespace game::testing
