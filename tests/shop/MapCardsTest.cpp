#include "core/Timeline.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Journey.h"
#include "model/Monster.h"
#include "model/SubDungeon.h"
#include "tasks/ShowNextMapDestinationTask.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RunFixture.h"
#include "ui/map/DungeonNode.h"
#include "ui/map/NavigableMap.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// A journey of the given length whose dungeons at the boss places hold a boss and whose first
// completed ones are marked.
std::unique_ptr<Journey> JourneyOf(int length, std::vector<int> bosses, int completed)
{
    auto journey = std::make_unique<Journey>();
    for (int i = 0; i < length; ++i)
    {
        auto dungeon = std::make_unique<SubDungeon>();
        dungeon->Id = "Place" + std::to_string(i);
        dungeon->IsCompleted = i < completed;
        if (std::find(bosses.begin(), bosses.end(), i) != bosses.end())
        {
            auto boss = MakeTile<Monster>("Boss");
            boss->IsBoss = true;
            dungeon->Deck.AddCard(boss);
        }
        journey->Dungeons.push_back(std::move(dungeon));
    }
    return journey;
}

TEST(MapCardsTest, EveryCapTheJourneyFillsShowsWithItsLookAndCross)
{
    const auto full = JourneyOf(9, {2, 5, 7, 8}, 3);
    const auto caps = MapCapsFor(*full, NavigableMap::PROGRESS_NODES);
    ASSERT_EQ(caps.size(), 9u);
    for (std::size_t i = 0; i < caps.size(); ++i)
    {
        EXPECT_TRUE(caps[i].Visible) << i;
        EXPECT_EQ(caps[i].Crossed, i < 3) << i;
    }
    EXPECT_EQ(caps[0].Look, MapCap::Kind::Normal);
    EXPECT_EQ(caps[0].Number, "1");
    EXPECT_EQ(caps[2].Look, MapCap::Kind::Boss);
    EXPECT_EQ(caps[7].Number, "8");
    EXPECT_EQ(caps[8].Look, MapCap::Kind::Final) << "the ninth is the final cap, boss or not";
    EXPECT_EQ(caps[8].Number, "");

    // A short journey fills only its own caps; a full one after it fills them all again.
    const auto shortJourney = JourneyOf(5, {}, 0);
    const auto fewer = MapCapsFor(*shortJourney, NavigableMap::PROGRESS_NODES);
    int shown = 0;
    for (const MapCap& cap : fewer)
    {
        shown += cap.Visible ? 1 : 0;
    }
    EXPECT_EQ(shown, 5);
    const auto again = MapCapsFor(*full, NavigableMap::PROGRESS_NODES);
    for (const MapCap& cap : again)
    {
        EXPECT_TRUE(cap.Visible);
    }
}

TEST(MapCardsTest, TheLocationCardShowsTheFirstThreeWordsOfTheNameUpperCased)
{
    const struct
    {
        std::string name;
        std::vector<std::string> words;
    } cases[] = {
        {"The Dank Forest", {"THE", "DANK", "FOREST"}},
        {"The Ghost King's Old Crypt", {"THE", "GHOST", "KING'S"}},
        {"Boneyard", {"BONEYARD"}},
        {"", {}},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(LocationNameWords(c.name), c.words) << c.name;
    }
}

// The words' boxes on the card, at the placement's size, for checks of fit and overlap.
struct WordBox
{
    float left, right, bottom, top;
};

std::vector<WordBox> BoxesOf(const NameWordsPlacement& placement, const std::vector<float>& widths,
                             float lineHeight)
{
    std::vector<WordBox> boxes;
    for (std::size_t i = 0; i < placement.Centres.size(); ++i)
    {
        const float halfWidth = widths[i] * placement.Scale * 0.5f;
        const float halfHeight = lineHeight * placement.Scale * 0.5f;
        const engine::Vec2 at = placement.Centres[i];
        boxes.push_back({at.x - halfWidth, at.x + halfWidth, at.y - halfHeight, at.y + halfHeight});
    }
    return boxes;
}

TEST(MapCardsTest, TheNameSitsOnOneOrTwoLinesInsideTheCardWithoutWordsOverlapping)
{
    constexpr engine::Vec2 box{920.0f, 100.0f};
    constexpr float space = 20.0f;
    constexpr float lineHeight = 70.0f;
    const struct
    {
        const char* what;
        std::vector<float> widths;
        int lines;
        bool shrinks;
    } cases[] = {
        {"three short words", {120.0f, 150.0f, 200.0f}, 1, false},
        {"one word", {260.0f}, 1, false},
        {"a long third word", {200.0f, 230.0f, 600.0f}, 2, true},
        {"one word longer than the card", {1400.0f}, 1, true},
        {"two words each longer than the card", {1200.0f, 1000.0f}, 2, true},
    };
    for (const auto& c : cases)
    {
        const NameWordsPlacement placement = PlaceNameWords(c.widths, space, lineHeight, box);
        ASSERT_EQ(placement.Centres.size(), c.widths.size()) << c.what;
        EXPECT_EQ(placement.Scale < 1.0f, c.shrinks) << c.what;
        const auto boxes = BoxesOf(placement, c.widths, lineHeight);
        std::vector<float> rows;
        for (std::size_t i = 0; i < boxes.size(); ++i)
        {
            const WordBox& b = boxes[i];
            EXPECT_GE(b.left, -box.x * 0.5f - 0.01f) << c.what << " word " << i;
            EXPECT_LE(b.right, box.x * 0.5f + 0.01f) << c.what << " word " << i;
            EXPECT_GE(b.bottom, -box.y * 0.5f - 0.01f) << c.what << " word " << i;
            EXPECT_LE(b.top, box.y * 0.5f + 0.01f) << c.what << " word " << i;
            if (std::find(rows.begin(), rows.end(), placement.Centres[i].y) == rows.end())
            {
                rows.push_back(placement.Centres[i].y);
            }
            for (std::size_t j = 0; j < i; ++j)
            {
                const bool apart = boxes[j].right <= b.left || b.right <= boxes[j].left ||
                                   boxes[j].top <= b.bottom || b.top <= boxes[j].bottom;
                EXPECT_TRUE(apart) << c.what << " words " << j << " and " << i;
            }
        }
        EXPECT_EQ(static_cast<int>(rows.size()), c.lines) << c.what;
    }
    // Words on one line are read in order from left to right, as a whole centred on the card.
    const std::vector<float> widths{120.0f, 150.0f, 200.0f};
    const NameWordsPlacement line = PlaceNameWords(widths, space, lineHeight, box);
    EXPECT_LT(line.Centres[0].x, line.Centres[1].x);
    EXPECT_LT(line.Centres[1].x, line.Centres[2].x);
    const auto boxes = BoxesOf(line, widths, lineHeight);
    EXPECT_NEAR(boxes.front().left + boxes.back().right, 0.0f, 0.01f);
    EXPECT_NEAR(boxes[1].left - boxes[0].right, space, 0.01f);
    EXPECT_TRUE(PlaceNameWords({}, space, lineHeight, box).Centres.empty());
}

TEST(MapCardsTest, TheCameraFollowingTheTokenKeepsTheMapInView)
{
    // A map of half-width 1450 in a view of half-width 2240: the camera may stray 790 from
    // the map's middle before an edge leaves the view.
    const engine::Vec2 centre{100.0f, -50.0f};
    const engine::Vec2 half{1450.0f, 1070.0f};
    const engine::Vec2 view{2240.0f, 1260.0f};
    const struct
    {
        engine::Vec2 wanted;
        engine::Vec2 kept;
    } cases[] = {
        {{300.0f, 0.0f}, {300.0f, 0.0f}},
        {{-1500.0f, 0.0f}, {-690.0f, 0.0f}},
        {{2000.0f, 800.0f}, {890.0f, 140.0f}},
        {{100.0f, -900.0f}, {100.0f, -240.0f}},
    };
    for (const auto& c : cases)
    {
        const engine::Vec2 kept = KeepMapInView(c.wanted, centre, half, view);
        EXPECT_NEAR(kept.x, c.kept.x, 0.01f) << c.wanted.x << "," << c.wanted.y;
        EXPECT_NEAR(kept.y, c.kept.y, 0.01f) << c.wanted.x << "," << c.wanted.y;
    }
    // A map larger than the view keeps the view filled with map instead.
    const engine::Vec2 inside =
        KeepMapInView({5000.0f, 0.0f}, {0.0f, 0.0f}, {3000.0f, 500.0f}, {2000.0f, 1000.0f});
    EXPECT_NEAR(inside.x, 1000.0f, 0.01f);
    EXPECT_NEAR(inside.y, 0.0f, 0.01f);
}

// The journey map's marker of a dungeon: the cross exactly on a cleared one, the crown exactly on
// one that holds a boss, and what it shows stays with the marker when the dungeon changes.
using DungeonNodeTest = EngineFixture;

TEST_F(DungeonNodeTest, TheMarkerCrossesAClearedDungeonAndCrownsABossOne)
{
    struct Case
    {
        const char* name;
        bool completed;
        bool boss;
    };
    engine::SceneObject& map = GetEngine().Scenes().CreateObject("Map");
    for (const Case& c : {Case{"ahead", false, false}, Case{"cleared", true, false},
                          Case{"a boss ahead", false, true}, Case{"a boss cleared", true, true}})
    {
        SCOPED_TRACE(c.name);
        const auto journey =
            JourneyOf(1, c.boss ? std::vector<int>{0} : std::vector<int>{}, c.completed ? 1 : 0);
        SubDungeon& dungeon = *journey->Dungeons.front();
        DungeonNode& node = DungeonNode::Create(map, engine::Color::White(), {});
        ASSERT_NE(node.X.Get(), nullptr);
        ASSERT_NE(node.Crown.Get(), nullptr);
        EXPECT_FALSE(node.X->IsActiveSelf()) << "nothing shows before a dungeon is handed over";
        EXPECT_FALSE(node.Crown->IsActiveSelf());
        node.SetDungeon(dungeon);
        EXPECT_EQ(node.X->IsActiveSelf(), c.completed);
        EXPECT_EQ(node.Crown->IsActiveSelf(), c.boss);
        dungeon.IsCompleted = !c.completed;
        node.Sync();
        EXPECT_EQ(node.X->IsActiveSelf(), c.completed) << "the marker keeps what it was handed";
    }
}

class MiniMapTest : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        ResetProcessState();
        CurrentRun::Init(std::make_unique<DungeonState>(), std::make_unique<GameState>());
        CurrentRun::Instance().SetDungeonState(nullptr);
    }
    void TearDown() override
    {
        ResetProcessState();
        CurrentRun::Instance().SetGameState(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(MiniMapTest, TheMiniMapTokenRisesOneNodePerDungeonChange)
{
    GameState& meta = *CurrentRun::Meta();
    meta.CurrentMapNodeIndex = -1;
    for (const int expected : {0, 1, 2})
    {
        Timeline::Instance().QueueAction(std::make_shared<ShowNextMapDestinationTask>());
        Run(1.0);
        EXPECT_EQ(meta.CurrentMapNodeIndex, expected);
    }
    EXPECT_EQ(Timeline::Instance().QueuedEventCount(), 0);
}

} // namespace
} // namespace game::testing
