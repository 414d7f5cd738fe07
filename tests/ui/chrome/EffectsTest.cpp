#include "core/View.h"
#include "core/ViewLocator.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "model/Tile.h"
#include "tests/ui/chrome/ChromeFixture.h"
#include "ui/chrome/FlyingThingsPresenter.h"
#include "ui/chrome/Ping.h"
#include "ui/chrome/SpellAnimation.h"
#include "ui/chrome/Spider.h"
#include "ui/chrome/SpiderCarryPresenter.h"
#include "ui/chrome/SpinningCoin.h"
#include "ui/chrome/StylizedPing.h"

#include <gtest/gtest.h>
#include <memory>

namespace game
{
namespace
{

class EffectsTest : public testing::ChromeFixture
{
protected:
    // A tile on the board's first cell with a plain view of its own.
    std::shared_ptr<Tile> TileWithView()
    {
        auto tile = std::make_shared<Tile>();
        engine::SceneObject& object =
            GetEngine().Scenes().CreateObject("tile-view", *Directory().BoxCell(0));
        object.AddComponent<View>().Attach(tile.get());
        return tile;
    }

    std::vector<SpinningCoin*> ActiveCoins()
    {
        std::vector<SpinningCoin*> coins;
        for (engine::SceneObject* child : Directory().MainUi->Children())
        {
            if (child->IsActiveSelf())
            {
                if (auto* coin = child->GetComponentInChildren<SpinningCoin>())
                {
                    coins.push_back(coin);
                }
            }
        }
        return coins;
    }
};

TEST_F(EffectsTest, CoinsLeaveOneEveryFifthOfASecondRiseAndAreGoneAfterTheirFade)
{
    engine::SceneObject& tile = *Directory().BoxCell(4);
    SpinningCoin::ShowMultiple(0, &tile);
    SpinningCoin::ShowMultiple(3, nullptr);
    RunReal(0.1);
    EXPECT_TRUE(ActiveCoins().empty());

    SpinningCoin::ShowMultiple(3, &tile);
    Step(0.01);
    ASSERT_EQ(ActiveCoins().size(), 1u);
    RunReal(0.2);
    EXPECT_EQ(ActiveCoins().size(), 2u);
    RunReal(0.2);
    ASSERT_EQ(ActiveCoins().size(), 3u);
    SpinningCoin* first = ActiveCoins().front();
    const float risen = first->Object().GetTransform().Position().y -
                        first->Object().Parent()->GetTransform().Position().y;
    EXPECT_GT(risen, 0.0f) << "a coin rises";
    EXPECT_LT(risen, SpinningCoin::RISE);
    RunReal(0.8);
    EXPECT_EQ(ActiveCoins().size(), 2u) << "the first is gone 1.2 s after it came";
    RunReal(0.5);
    EXPECT_TRUE(ActiveCoins().empty());
}

TEST_F(EffectsTest, ClearingPingsTurnsThemOffAndAReusedPingStartsWhite)
{
    Pinger& pinger = Pinger::Instance();
    pinger.ClearAllPings();
    engine::SceneObject& badge =
        GetEngine().Scenes().CreateObject("badge", *Directory().UiSpaceCanvasObject());
    Ping* ping = pinger.PingObject(badge, 1.5f);
    ASSERT_NE(ping, nullptr);
    EXPECT_EQ(ping->Object().Parent(), &badge);
    EXPECT_FLOAT_EQ(ping->Object().GetTransform().LocalScale().x, 1.5f);
    ping->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    RunReal(0.5);
    EXPECT_GT(ping->GetImage()->Object().GetTransform().LocalScale().x, 1.0f) << "it grows";
    pinger.ClearAllPings();
    EXPECT_FALSE(ping->Object().IsActiveSelf());
    Ping* again = pinger.PingObject(badge, 1.0f);
    ASSERT_EQ(again, ping);
    EXPECT_EQ(again->GetImage()->GetColor().g, 1.0f);
}

TEST_F(EffectsTest, AStylizedPingPopsToItsScaleAndLeaves)
{
    engine::SceneObject& counter =
        GetEngine().Scenes().CreateObject("counter", *Directory().UiSpaceCanvasObject());
    StylizedPing* ping = StylizedPing::Create();
    ASSERT_NE(ping, nullptr);
    ping->SetScale(2.0f).ShowOver(counter, true);
    EXPECT_EQ(ping->Object().Parent(), Directory().UiSpaceCanvasObject());
    EXPECT_EQ(ping->Object().SiblingIndex() + 1, Directory().UiSpaceCanvasObject()->ChildCount());
    Step(0.19);
    EXPECT_TRUE(ping->Object().IsActiveSelf());
    RunReal(0.1);
    EXPECT_FALSE(ping->Object().IsActiveSelf());
}

TEST_F(EffectsTest, AFinishedSpellAnimationTellsOnceAndIsDestroyed)
{
    engine::SceneObject& tile = *Directory().BoxCell(2);
    SpellAnimation* animation = SpellAnimation::Create();
    ASSERT_NE(animation, nullptr);
    animation->Object().SetParent(&tile, false);
    int completed = 0;
    animation->AnimationCompleted().Subscribe([&completed](SpellAnimation&) { ++completed; });
    const engine::Handle<engine::SceneObject> object(animation->Object());
    const engine::RoutineHandle play = animation->Play();
    RunReal(0.3);
    EXPECT_EQ(completed, 0);
    RunReal(0.4);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(play.HasFinished());
    Step();
    EXPECT_EQ(object.Get(), nullptr);
}

TEST_F(EffectsTest, TheSpiderTakesTheViewUpAndItsViewGoesBackToWait)
{
    const std::shared_ptr<Tile> tile = TileWithView();
    engine::SceneObject& view = tile->GetView()->Object();
    const engine::Vec3 at = view.GetTransform().Position();
    SpiderCarryPresenter spider;
    const engine::RoutineHandle lower = Directory().StartRoutine(spider.Lower(*tile));
    RunReal(1.0);
    ASSERT_TRUE(lower.HasFinished());
    Spider* carrier = view.Parent() != nullptr ? view.Parent()->GetComponent<Spider>() : nullptr;
    ASSERT_NE(carrier, nullptr) << "the spider holds the view";
    EXPECT_EQ(view.SiblingIndex(), 0u);
    EXPECT_NEAR(view.GetTransform().Position().y, at.y, 0.01f);
    const engine::RoutineHandle raise = Directory().StartRoutine(spider.Raise(*tile));
    RunReal(1.0);
    ASSERT_TRUE(raise.HasFinished());
    EXPECT_NEAR(view.GetTransform().Position().y, at.y + SpiderCarryPresenter::START_HEIGHT, 0.01f);
    spider.Release(*tile);
    EXPECT_EQ(tile->GetView(), nullptr);
    EXPECT_FALSE(view.IsActiveSelf());
    EXPECT_EQ(view.Parent(), &Directory().Object());
    EXPECT_FALSE(carrier->Object().IsActiveSelf());
}

TEST_F(EffectsTest, FlightsKeepTheirTimes)
{
    FlyingThingsPresenter flights;
    engine::SceneObject& cell = *Directory().BoxCell(4);
    int landed = 0;
    flights.FlySprite("coreui", "coin", &cell, flights.WorldPointOf(cell), 0.5f,
                      [&landed] { ++landed; });
    RunReal(0.4);
    EXPECT_EQ(landed, 0) << "it waits out its delay";
    RunReal(0.2);
    EXPECT_EQ(landed, 1) << "no way to go: it lands at once";

    const std::shared_ptr<Tile> tile = TileWithView();
    int departed = 0;
    flights.FlyCard(*tile, Directory().BoxCell(0), Directory().BoxCell(8),
                    [&departed] { ++departed; });
    engine::SceneObject& view = tile->GetView()->Object();
    EXPECT_EQ(view.Parent(), Directory().MainUi.Get());
    RunReal(0.4);
    EXPECT_EQ(departed, 0);
    RunReal(0.1);
    EXPECT_EQ(departed, 1) << "the next card may leave after 0.45 s";
    EXPECT_TRUE(view.IsActiveSelf()) << "while this one is still on its way";
    RunReal(0.2);
    EXPECT_FALSE(view.IsActiveSelf());
    EXPECT_NEAR(view.GetTransform().Position().x,
                Directory().BoxCell(8)->GetTransform().Position().x, 0.01f);
}

} // namespace
} // namespace game
