/*
 * Checks how a journey graph finds a route between two places and turns it into lines of points to
 * walk along. CalculatePath yields the place ids of a route, and RouteLines yields one line of
 * points per step of it. Small graphs made by the Graph helper pin down the search order, the
 * direction of pieces and the fallbacks, while the last test sends generated journeys over the
 * shipped graph through ExpectRoutable. RouteLines draws a straight line where no route exists, so
 * ExpectRoutable looks at CalculatePath first. Each test builds its own graph and shares no state
 * with the others.
 */
#include "content/Dungeons.h"
#include "engine/Random.h"
#include "model/DailyChallenge.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "rules/Zozedirudu.h"
#include "ui/map/JourneyGraph.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using engine::Vec3;
using Route = std::vector<std::string>;

// A graph of the given places, each edge with a straight two-point piece between its ends.
JourneyGraph Graph(const std::vector<std::pair<std::string, Vec3>>& places,
                   const std::vector<std::pair<std::string, std::string>>& edges)
{
    // Every edge target must be among the places, since its node is dereferenced for the piece's
    // end point. An edge from an unlisted place adds nothing.
    JourneyGraph graph;
    for (const auto& [id, position] : places)
    {
        graph.Nodes.push_back({id, position, {}, {}});
    }
    for (const auto& [from, to] : edges)
    {
        for (auto& node : graph.Nodes)
        {
            if (node.LocationId == from)
            {
                node.Destinations.push_back(to);
                // The size is read before the push below, so it is the index of the piece about to
                // be added. Destinations and Paths grow together: entry i of one belongs to entry
                // i of the other.
                node.Paths.push_back(graph.Pieces.size());
                graph.Pieces.push_back(
                    {{node.Position, graph.GetGraphNodeByLocationId(to)->Position}});
            }
        }
    }
    return graph;
}

TEST(JourneyRouteTest, TheFirstRouteFoundWinsAmongRoutesOfTheSameLength)
{
    const std::vector<std::pair<std::string, Vec3>> places = {
        {"home", {}}, {"B", {1, 1, 0}}, {"C", {1, -1, 0}}, {"D", {2, 0, 0}}, {"E", {3, 0, 0}}};
    struct Case
    {
        std::vector<std::pair<std::string, std::string>> edges;
        std::string goal;
        Route route;
    };
    // The first two cases differ only in the order of home's edges, which flips the route from B
    // to C. Starting at the goal gives a route of one place, whereas an unreachable or unknown
    // goal gives an empty one.
    const Case cases[] = {
        {{{"home", "B"}, {"home", "C"}, {"B", "D"}, {"C", "D"}}, "D", {"home", "B", "D"}},
        {{{"home", "C"}, {"home", "B"}, {"B", "D"}, {"C", "D"}}, "D", {"home", "C", "D"}},
        // Shorter beats first: the direct edge listed last still wins.
        {{{"home", "B"}, {"B", "D"}, {"D", "E"}, {"home", "E"}}, "E", {"home", "E"}},
        // Queue order: C is reached through the first destination's edge first.
        {{{"home", "B"}, {"home", "D"}, {"D", "C"}, {"B", "C"}}, "C", {"home", "B", "C"}},
        {{{"home", "B"}}, "home", {"home"}},
        // Edges are one-way.
        {{{"B", "home"}}, "B", {}},
        {{{"home", "B"}}, "Nowhere", {}},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Graph(places, c.edges).CalculatePath("home", c.goal), c.route) << c.goal;
    }
}

TEST(JourneyRouteTest, APieceDrawnFromTheFarEndIsWalkedTheOtherWay)
{
    struct Case
    {
        // Used as the y of the second piece's first point. The first piece ends at (4, 0, 0), so
        // this is also the gap between the two: 0.9 still joins, 1.1 does not.
        float firstPointOffset;
        // Stores the first piece from A to home, so it has to be turned before the second can join
        // it at (4, 0, 0).
        bool drawnBackwards;
        bool reversed;
    };
    // The first point's distance from the end of the route so far decides, not the drawing.
    const Case cases[] = {
        {0.0f, false, false},
        {0.9f, false, false},
        {1.1f, false, true},
        {0.0f, true, false},
    };
    for (const Case& c : cases)
    {
        JourneyGraph graph =
            Graph({{"home", {}}, {"A", {4, 0, 0}}, {"B", {8, 0, 0}}}, {{"home", "A"}, {"A", "B"}});
        // The second piece starts near where the first ended, or not.
        MapPathPiece& second = graph.Pieces[1];
        // Pieces follow the order of the edges, so index 1 is the piece from A to B.
        second.Points = {{4, c.firstPointOffset, 0}, {6, 1, 0}, {8, 0, 0}};
        if (c.drawnBackwards)
        {
            second.Points = {{4, 0, 0}, {6, 1, 0}, {8, 0, 0}};
            graph.Pieces[0].Points = {{4, 0, 0}, {0, 0, 0}};
        }
        const auto lines = graph.RouteLines("home", "B");
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].front(), (Vec3{0, 0, 0})) << "the first piece joins home";
        EXPECT_EQ(lines[1].front() == (Vec3{8, 0, 0}), c.reversed) << c.firstPointOffset;
    }
}

TEST(JourneyRouteTest, SmoothingAddsAPointPerFifthOfAUnitBetweenEachPair)
{
    struct Case
    {
        float distance;
        std::size_t between;
    };
    // The distance is cut into whole steps of 0.2, rounded down, and the points between are one
    // fewer: 1.0 gives 5 steps and 4 points, 0.39 gives 1 step and none. Distance 0 still keeps
    // both end points.
    const Case cases[] = {{1.0f, 4}, {0.39f, 0}, {0.4f, 1}, {2.0f, 9}, {0.0f, 0}};
    for (const Case& c : cases)
    {
        const auto smoothed = JourneyGraph::SmoothLine({{0, 0, -1}, {c.distance, 0, -1}}, 0.2f);
        ASSERT_EQ(smoothed.size(), c.between + 2) << c.distance;
        EXPECT_EQ(smoothed.front(), (Vec3{0, 0, -1}));
        EXPECT_EQ(smoothed.back(), (Vec3{c.distance, 0, -1}));
    }
    // The curve passes through every point and bends smoothly between them.
    const std::vector<Vec3> bend = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    const auto smoothed = JourneyGraph::SmoothLine(bend, 0.2f);
    // Each leg is about 1.414 long, which makes 7 steps and 6 points between. The middle point
    // therefore follows the first point and 6 others, at index 7.
    ASSERT_EQ(smoothed.size(), 3u + 2u * 6u);
    EXPECT_EQ(smoothed[7], bend[1]);
    for (const Vec3& point : smoothed)
    {
        EXPECT_GE(point.y, 0.0f);
        EXPECT_LE(point.y, 1.0f + 1e-4f) << "no overshoot past the middle point";
    }
}

TEST(JourneyRouteTest, TheWalkTakesASecondPerFiftyWaypoints)
{
    EXPECT_FLOAT_EQ(JourneyGraph::WalkSeconds(150), 3.0f);
    EXPECT_FLOAT_EQ(JourneyGraph::WalkSeconds(25), 0.5f);
    EXPECT_FLOAT_EQ(JourneyGraph::WalkSeconds(0), 0.0f);
}

TEST(JourneyRouteTest, ARouteTheGraphLacksIsWalkedStraightAndAMissingPlaceNotAtAll)
{
    // B is on the map but no edge leads there.
    const JourneyGraph graph =
        Graph({{"home", {}}, {"A", {1, 0, 0}}, {"B", {0, 2, 0}}}, {{"home", "A"}});
    const auto straight = graph.RouteLines("home", "B");
    ASSERT_EQ(straight.size(), 1u);
    EXPECT_EQ(straight[0].front(), (Vec3{0, 0, 0}));
    EXPECT_EQ(straight[0].back(), (Vec3{0, 2, 0}));
    // The fallback line is smoothed too: a distance of 2 at 0.2 a step gives 9 points between the
    // ends.
    EXPECT_EQ(straight[0].size(), 2u + 9u);

    EXPECT_TRUE(graph.RouteLines("home", "Atlantis").empty());
    // CalculatePath gives one place here, not an empty route, but one place has no step to draw.
    EXPECT_TRUE(graph.RouteLines("home", "home").empty()) << "no walk to where the token is";
}

// Every leg of the journey, from home, is a route of the shipped graph with a piece per step.
void ExpectRoutable(const JourneyGraph& graph, const Journey& journey)
{
    std::string previous = JourneyGraph::HOME;
    for (const auto& dungeon : journey.Dungeons)
    {
        const Route route = graph.CalculatePath(previous, dungeon->Id);
        // A failed ASSERT leaves only this helper, so the caller goes on to its next journey.
        // Without this check a missing route could pass the line count below, because the straight
        // fallback is one line, just as a two-place route has.
        ASSERT_GE(route.size(), 2u) << previous << " to " << dungeon->Id;
        for (std::size_t i = 0; i + 1 < route.size(); ++i)
        {
            EXPECT_NE(graph.FindPathBetweenNodes(route[i], route[i + 1]), nullptr);
        }
        const auto lines = graph.RouteLines(previous, dungeon->Id);
        ASSERT_EQ(lines.size(), route.size() - 1);
        // Drawn pieces need not touch a place exactly; ending within the join distance is enough.
        EXPECT_LT(engine::Vec3::Distance(lines.front().front(),
                                         graph.GetGraphNodeByLocationId(previous)->Position),
                  JourneyGraph::JOIN_DISTANCE);
        EXPECT_LT(engine::Vec3::Distance(lines.back().back(),
                                         graph.GetGraphNodeByLocationId(dungeon->Id)->Position),
                  JourneyGraph::JOIN_DISTANCE);
        previous = dungeon->Id;
    }
}

TEST(JourneyRouteTest, EveryJourneyTheGeneratorCanMakeRoutesOnTheShippedGraph)
{
    const JourneyGraph graph = JourneyGraph::Shipped();
    std::set<std::string> ids;
    for (const auto& dungeon : Dungeons::GetAllSubDungeons())
    {
        ids.insert(dungeon->Id);
        EXPECT_NE(graph.GetGraphNodeByLocationId(dungeon->Id), nullptr) << dungeon->Id;
    }
    ASSERT_NE(graph.GetGraphNodeByLocationId(JourneyGraph::HOME), nullptr);

    // Each tier's draw is independent, so every pair of neighbouring tiers covers every
    // journey: a journey through each place of each tier, rotating the choices.
    std::vector<std::vector<std::string>> tiers(Zozedirudu::LAST_TIER + 1);
    for (const auto& dungeon : Dungeons::GetAllSubDungeons())
    {
        // The tier number is used as the index below, so places outside the range must be skipped.
        if (dungeon->Tier >= Zozedirudu::FIRST_TIER && dungeon->Tier <= Zozedirudu::LAST_TIER)
        {
            tiers[static_cast<std::size_t>(dungeon->Tier)].push_back(dungeon->Id);
        }
    }
    for (std::size_t tier = 0; tier + 1 < tiers.size(); ++tier)
    {
        for (const std::string& from : tiers[tier])
        {
            for (const std::string& to : tiers[tier + 1])
            {
                // Two entries mean a direct edge with no place between. A place added to a tier
                // thus needs an edge from every place of the tier before and to every place of the
                // tier after.
                EXPECT_EQ(graph.CalculatePath(from, to).size(), 2u) << from << " to " << to;
            }
        }
    }
    for (const std::string& first : tiers[0])
    {
        EXPECT_EQ(graph.CalculatePath(JourneyGraph::HOME, first).size(), 2u) << first;
    }
    for (int seed = 0; seed < 40; ++seed)
    {
        engine::Random rng(seed);
        const auto journey = Zozedirudu::GenerateZozedirudu(rng);
        ExpectRoutable(graph, *journey);
        // The boss rush keeps a few tiers only: its legs cross the tiers between.
        DailyChallenge bossRush;
        // Changes the journey in place, so the full one has to be checked before this call. The
        // longer legs left may pass through other places, which is why ExpectRoutable accepts
        // routes of more than two.
        bossRush.ModifyJourneyBossesOnly(*journey);
        ExpectRoutable(graph, *journey);
    }
}

} // namespace
} // namespace game::testing
