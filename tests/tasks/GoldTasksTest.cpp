#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "presenters/FlightPresenter.h"
#include "presenters/TopBarPresenter.h"
#include "presenters/headless/HeadlessFlightPresenter.h"
#include "presenters/headless/HeadlessTopBarPresenter.h"
#include "tasks/AddCoinsTask.h"
#include "tasks/AddCoinsWithAnimationTask.h"
#include "tasks/PayCoinsTask.h"
#include "tests/tasks/BeltTaskFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace game::testing
{
namespace
{

// Coins that stay in the air until the test lands them.
class HeldFlights final : public HeadlessFlightPresenter
{
public:
    void FlySprite(const std::string&, const std::string& spritePath, const engine::SceneObject*,
                   engine::Vec3, float delaySeconds, const std::function<void()>& arrived) override
    {
        sprites.push_back(spritePath);
        delays.push_back(delaySeconds);
        inFlight.push_back(arrived);
    }
    static inline std::vector<std::string> sprites;
    static inline std::vector<float> delays;
    static inline std::vector<std::function<void()>> inFlight;
};

class GoldCounter final : public HeadlessTopBarPresenter
{
public:
    void SetGoldText(std::optional<int> gold) override { shown = gold; }
    static inline std::optional<int> shown;
};

class GoldTasksTest : public BeltTaskFixture
{
protected:
    void SetUp() override
    {
        BeltTaskFixture::SetUp();
        HeldFlights::sprites.clear();
        HeldFlights::delays.clear();
        HeldFlights::inFlight.clear();
        GoldCounter::shown = std::nullopt;
        TopBarPresenter::Slot::Install(std::make_unique<GoldCounter>());
    }
};

TEST_F(GoldTasksTest, PaymentStopsAtZeroAndTheCounterFollows)
{
    struct Case
    {
        const char* name;
        int price;
        int left;
    };
    const Case cases[] = {{"affordable", 4, 6}, {"all of it", 10, 0}, {"more than held", 25, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Dungeon().Gold = STARTING_GOLD;
        Tap(std::make_shared<PayCoinsTask>(&Dungeon(), c.price));
        EXPECT_EQ(Dungeon().Gold, c.left);
        EXPECT_EQ(GoldCounter::shown, std::optional(c.left));
    }
}

TEST_F(GoldTasksTest, GoldTaskOfAnEndedDungeonChangesNoDungeon)
{
    auto pay = std::make_shared<PayCoinsTask>(&Dungeon(), 3);
    auto gain = std::make_shared<AddCoinsTask>(3, &Dungeon(), false);
    CurrentRun::BeginNewDungeon();
    Dungeon().Gold = 7;
    Tap(pay);
    Tap(gain);

    EXPECT_EQ(Dungeon().Gold, 7);
    EXPECT_EQ(GoldCounter::shown, std::nullopt);
}

TEST_F(GoldTasksTest, FlyingCoinsEachAddOneGoldWhenTheyLandWhileMainGoesOn)
{
    FlightPresenter::Slot::Install(std::make_unique<HeldFlights>());
    bool mainWentOn = false;
    Tap(std::make_shared<AddCoinsWithAnimationTask>(3, &TheHero(), nullptr, nullptr));
    Timeline::Instance().QueueAction([&mainWentOn] { mainWentOn = true; });

    EXPECT_TRUE(mainWentOn);
    EXPECT_EQ(Dungeon().Gold, STARTING_GOLD);
    ASSERT_EQ(HeldFlights::inFlight.size(), 3u);
    EXPECT_EQ(HeldFlights::delays, (std::vector<float>{0.2f, 0.3f, 0.4f}));
    for (std::size_t i = 0; i < HeldFlights::inFlight.size(); ++i)
    {
        HeldFlights::inFlight[i]();
        EXPECT_EQ(Dungeon().Gold, STARTING_GOLD + static_cast<int>(i) + 1);
    }
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(GoldTasksTest, CoinsOfTwoSequencesShareTheirChannelsAndAllLand)
{
    AddCoinsWithAnimationTask::Execute(2, &TheHero(), nullptr, nullptr, nullptr);
    AddCoinsWithAnimationTask::Execute(1, &TheHero(), nullptr, nullptr, nullptr);
    EXPECT_EQ(Dungeon().Gold, STARTING_GOLD + 3);
    EXPECT_EQ(QueuedTasks(), 0);
}

TEST_F(GoldTasksTest, NoCoinsForNothing)
{
    FlightPresenter::Slot::Install(std::make_unique<HeldFlights>());
    for (const int amount : {0, -2})
    {
        AddCoinsWithAnimationTask::Execute(amount, &TheHero(), nullptr, nullptr, nullptr);
    }
    EXPECT_TRUE(HeldFlights::inFlight.empty());
    EXPECT_EQ(QueuedTasks(), 0);
}

} // namespace
} // namespace game::testing
