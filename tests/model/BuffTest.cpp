#include "model/Buff.h"

#include "engine/Log.h"
#include "model/Hero.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game
{
namespace
{

class CountingBuff final : public Buff
{
public:
    void OnLevelChanged() override { ++levelChanges; }
    int levelChanges = 0;
};

TEST(BuffTest, ShowsItsLevelOneBased)
{
    CountingBuff buff;
    EXPECT_EQ(buff.NumberRepresentation(), "1");
    buff.SetLevel(2);
    EXPECT_EQ(buff.NumberRepresentation(), "3");
}

TEST(BuffTest, SettingTheSameLevelStillTellsEveryone)
{
    CountingBuff buff;
    std::vector<int> raised;
    buff.LevelUpdated.Subscribe([&](int level) { raised.push_back(level); });
    buff.SetLevel(0);
    buff.SetLevel(0);
    EXPECT_EQ(buff.levelChanges, 2);
    EXPECT_EQ(raised, (std::vector<int>{0, 0}));
}

TEST(BuffTest, ASpentBuffRemovesItselfOnlyBelowLevelZero)
{
    Hero hero;
    auto buff = std::make_shared<CountingBuff>();
    buff->Id = "Spent";
    hero.ApplyBuff(buff);
    EXPECT_FALSE(buff->RemoveIfNecessary());
    EXPECT_TRUE(hero.HasBuff("Spent"));
    buff->SetLevel(-1);
    EXPECT_TRUE(buff->RemoveIfNecessary());
    EXPECT_FALSE(hero.HasBuff("Spent"));
    EXPECT_EQ(buff->GetUnit(), &hero) << "a removed buff keeps its unit";
}

TEST(BuffTest, RemovingAnUnattachedBuffIsReportedNotACrash)
{
    std::vector<std::string> errors;
    const auto token = engine::Log::Received().Subscribe(
        [&](engine::LogLevel level, const std::string& line)
        {
            if (level == engine::LogLevel::Error)
            {
                errors.push_back(line);
            }
        });
    CountingBuff buff;
    buff.Remove();
    engine::Log::Received().Unsubscribe(token);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "avoiding crash. tried to remove CountingBuff but unit was null");
}

} // namespace
} // namespace game
