#include "ui/heroes/XpBar.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using game::XpBar;
using Kind = XpBar::Step::Kind;

TEST(XpBarPlanTest, FillsBarByBarFromThePresentFill)
{
    struct Case
    {
        const char* name;
        float present;
        float ratio;
        std::vector<XpBar::Step> steps;
    };
    const std::vector<Case> cases = {
        {"within the level",
         0.25f,
         0.75f,
         {{Kind::Wait, 0.25f, 1.5, 0}, {Kind::Fill, 0.75f, 1.5, 0}}},
        {"one level and a half",
         0.25f,
         1.5f,
         {{Kind::Wait, 0.25f, 1.5, 0},
          {Kind::Fill, 1.0f, 1.5, 1},
          {Kind::Reset, 0.0f, 0.0, 1},
          {Kind::Fill, 0.5f, 1.0, 0}}},
        // Landing exactly on the next level counts that bar.
        {"exactly one level",
         0.25f,
         1.0f,
         {{Kind::Wait, 0.25f, 1.5, 0},
          {Kind::Fill, 1.0f, 1.5, 1},
          {Kind::Reset, 0.0f, 0.0, 1},
          {Kind::Fill, 0.0f, 0.0, 0}}},
        // The second bar starts empty and takes the full two seconds.
        {"two levels",
         0.75f,
         2.25f,
         {{Kind::Wait, 0.75f, 1.5, 0},
          {Kind::Fill, 1.0f, 0.5, 1},
          {Kind::Reset, 0.0f, 0.0, 1},
          {Kind::Fill, 1.0f, 2.0, 2},
          {Kind::Reset, 0.0f, 0.0, 2},
          {Kind::Fill, 0.25f, 0.5, 0}}},
        {"nothing earned", 0.0f, 0.0f, {{Kind::Wait, 0.0f, 1.5, 0}, {Kind::Fill, 0.0f, 0.0, 0}}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(XpBar::Plan(c.present, c.ratio, false), c.steps) << c.name;
        std::vector<XpBar::Step> withEnd = c.steps;
        withEnd.push_back({Kind::Completed, withEnd.back().to, 0.0, static_cast<int>(c.ratio)});
        EXPECT_EQ(XpBar::Plan(c.present, c.ratio, true), withEnd) << c.name;
    }
    // A ratio a rounding error short of a whole number is that number.
    EXPECT_EQ(XpBar::Plan(0.0f, 0.99999f, false)[1].bar, 1);
}

class XpBarTest : public game::testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        engine::SceneObject& root = GetEngine().Scenes().CreateObject("Screen");
        _bar = &XpBar::Build(GetEngine().Scenes(), root);
        _bar->XpBarFilled.Subscribe(
            [this] { _events.push_back("filled " + std::to_string(_bar->Fill())); });
        _bar->XpBarAnimationCompleted.Subscribe([this] { _events.push_back("completed"); });
        _bar->LevelTextSyncRequested.Subscribe(
            [this](engine::TextGraphic* label, int bars)
            {
                EXPECT_EQ(label, _bar->LevelText());
                _events.push_back("level " + std::to_string(bars));
            });
        _bar->XpBarAnimatedStarted.Subscribe([this](float seconds)
                                             { _started.push_back(seconds); });
    }

    XpBar* _bar = nullptr;
    std::vector<std::string> _events;
    std::vector<float> _started;
};

TEST_F(XpBarTest, AnimatesAQuarterToOneAndAHalf)
{
    _bar->SetImmediate(0.25f, false);
    _events.clear();
    _started.clear();

    _bar->SetAnimated(1.5f, true);
    Run(1.4, 0.05);
    EXPECT_FLOAT_EQ(_bar->Fill(), 0.25f) << "the bar waits before it moves";
    Run(0.85, 0.05);
    EXPECT_NEAR(_bar->Fill(), 0.625f, 0.05f);
    EXPECT_EQ(_events, (std::vector<std::string>{"level 0"}));
    Run(0.8, 0.05);
    EXPECT_EQ(_events, (std::vector<std::string>{"level 0", "level 1", "filled 1.000000"}));
    EXPECT_LT(_bar->Fill(), 0.5f) << "the bar dropped to empty and fills again";
    Run(1.0, 0.05);
    EXPECT_FLOAT_EQ(_bar->Fill(), 0.5f);
    EXPECT_EQ(_events,
              (std::vector<std::string>{"level 0", "level 1", "filled 1.000000", "completed"}));
    EXPECT_EQ(_started, (std::vector<float>{1.5f, 1.0f}));
}

TEST_F(XpBarTest, SetImmediateRaisesEveryBarOnTheWay)
{
    _bar->SetImmediate(1.0f, true);
    EXPECT_EQ(_events,
              (std::vector<std::string>{"level 0", "level 1", "filled 1.000000", "completed"}));
    EXPECT_FLOAT_EQ(_bar->Fill(), 0.0f);

    _events.clear();
    _bar->SetImmediate(2.4f, false);
    EXPECT_EQ(_events, (std::vector<std::string>{"level 0", "level 1", "filled 1.000000", "level 2",
                                                 "filled 1.000000"}));
    EXPECT_NEAR(_bar->Fill(), 0.4f, 1e-4f);
}

TEST_F(XpBarTest, ANewAnimationReplacesTheOneUnderWay)
{
    _bar->SetAnimated(3.0f, true);
    Run(2.0, 0.05);
    _bar->SetAnimated(0.5f, true);
    Run(5.0, 0.05);
    EXPECT_FLOAT_EQ(_bar->Fill(), 0.5f);
    EXPECT_EQ(_events, (std::vector<std::string>{"level 0", "level 0", "completed"}));
}

} // namespace
