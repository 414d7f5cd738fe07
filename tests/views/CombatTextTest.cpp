#include "ui/behaviours/CombatText.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/assets/InstancePool.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

using engine::Color;
using game::CombatText;

constexpr Color GREEN{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color RED{1.0f, 0.0f, 0.0f, 1.0f};
constexpr double FRAME = 1.0 / 60.0;

class CombatTextTest : public game::testing::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        GetEngine().GetTweens().Seed(4);
    }

    // A number as the pool hands it out: made from the template, looking new.
    CombatText& Number(std::string_view message)
    {
        engine::SceneObject& object = CombatText::BuildTemplate(GetEngine().Scenes());
        auto& number = *object.GetComponent<CombatText>();
        number.Message(message);
        number.Recycle();
        return number;
    }

    Color TextColor(CombatText& number) { return number.Text->GetColor(); }
};

TEST_F(CombatTextTest, AHealFlashesRedThenSettlesToItsGreen)
{
    CombatText& number = Number("+3");
    number.Color(GREEN).Show();
    EXPECT_EQ(number.Text->Text(), "+3");
    EXPECT_EQ(TextColor(number), RED);
    Run(0.1, FRAME);
    EXPECT_EQ(TextColor(number), RED) << "red through the pop-up";
    Run(0.5, FRAME);
    EXPECT_EQ(TextColor(number), GREEN);
}

TEST_F(CombatTextTest, DamageSettlesToWhiteAtTheRecycledSize)
{
    CombatText& number = Number("-5");
    number.Show();
    EXPECT_FLOAT_EQ(number.Text->FontSize(), CombatText::RECYCLED_FONT_SIZE);
    Run(0.6, FRAME);
    EXPECT_EQ(TextColor(number), Color::White());
}

TEST_F(CombatTextTest, PopsUpShrinksBackFallsFadesAndFreesItselfForReuse)
{
    engine::InstancePool pool;
    CombatText& number = Number("-5");
    engine::SceneObject& object = number.Object();
    pool.Add("combat-text", object);
    number.Show();
    EXPECT_EQ(object.GetTransform().LocalScale(), (engine::Vec3{0.0f, 0.0f, 0.0f}));
    EXPECT_TRUE(number.Ping->Object().IsActiveSelf());

    Run(0.1, FRAME);
    EXPECT_NEAR(object.GetTransform().LocalScale().x, number.ScaleAmount, 0.05f);
    Run(0.2, FRAME);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, 1.0f);
    Run(0.4, FRAME);
    EXPECT_FALSE(number.Ping->Object().IsActiveSelf()) << "the burst is over after half a second";
    EXPECT_FLOAT_EQ(number.Group->Alpha(), 1.0f) << "no fade before the last 0.3 s of the fall";
    EXPECT_EQ(pool.FindFree("combat-text"), nullptr) << "in use while it animates";

    Run(0.3, FRAME);
    EXPECT_TRUE(object.IsActiveSelf()) << "a second in, the fall is not over";
    EXPECT_LT(number.Group->Alpha(), 1.0f);
    Run(0.2, FRAME);
    EXPECT_FALSE(object.IsActiveSelf());
    EXPECT_EQ(pool.FindFree("combat-text"), &object);
}

TEST_F(CombatTextTest, ItDriftsUpAndSidewaysAndDropsByTheFall)
{
    CombatText& number = Number("-1");
    engine::SceneObject& object = number.Object();
    number.Show();
    Run(0.2, FRAME);
    const engine::Vec3 risen = object.GetTransform().LocalPosition();
    EXPECT_GT(risen.y, 0.0f) << "the drift leans upwards";
    EXPECT_NE(risen.x, 0.0f);
    Run(1.0, FRAME);
    EXPECT_LT(object.GetTransform().LocalPosition().y, -300.0f) << "then it falls";

    // Released, it keeps no motion for whoever takes it next.
    const engine::Vec3 released = object.GetTransform().LocalPosition();
    Run(1.0, FRAME);
    EXPECT_EQ(object.GetTransform().LocalPosition(), released);
}

TEST_F(CombatTextTest, TwoNumbersOfOneFrameDriftTheirOwnWays)
{
    CombatText& first = Number("-2");
    CombatText& second = Number("-3");
    ASSERT_NE(&first.Object(), &second.Object());
    first.Show();
    second.Show();
    Run(0.5, FRAME);
    EXPECT_NE(first.Object().GetTransform().LocalPosition().x,
              second.Object().GetTransform().LocalPosition().x);
}

TEST_F(CombatTextTest, CreatingWithoutTheInterfacePackIsAnErrorNotACrash)
{
    bool logged = false;
    const engine::EventToken token = engine::Log::Received().Subscribe(
        [&logged](engine::LogLevel level, const std::string& line) {
            logged = logged || (level == engine::LogLevel::Error && line.find("combat text") == 0);
        });
    EXPECT_EQ(CombatText::Create("-4", {}), nullptr);
    engine::Log::Received().Unsubscribe(token);
    EXPECT_TRUE(logged);
}

} // namespace
