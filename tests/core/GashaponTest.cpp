/*
 * Checks the ticket bag against a replay made by hand from the same seed, and pins what stays in
 * the bag after draws, additions and removals. Filled builds a bag with one ticket per id, and Ids
 * reads the ids back in bag order, so the tests can compare contents and order as plain string
 * lists. Seeded generators make most draws repeatable.
 */
#include "core/Gashapon.h"

#include "core/ListExt.h"
#include "engine/Random.h"

#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace game
{
namespace
{

std::vector<std::string> Ids(Gashapon& bag)
{
    std::vector<std::string> ids;
    for (const auto& ticket : bag.AllTickets())
    {
        ids.push_back(ticket.Id);
    }
    return ids;
}

Gashapon Filled(const std::vector<std::string>& ids)
{
    Gashapon bag;
    for (const auto& id : ids)
    {
        bag.AddTicket(Ticket(id));
    }
    return bag;
}

TEST(GashaponTest, DrawShufflesThenTakesBelowTheLastPlace)
{
    const std::vector<std::string> ids{"a", "b", "b", "c", "d", "d", "d"};
    for (int seed = 0; seed < 25; ++seed)
    {
        SCOPED_TRACE(seed);
        Gashapon bag = Filled(ids);
        engine::Random random(seed);
        const Ticket drawn = bag.Draw(&random);

        // By hand: the list shuffle of the bag, then Next(0, count - 1).
        engine::Random replay(seed);
        std::vector<std::string> shuffled = ids;
        ListExt::Shuffle(shuffled, &replay);
        // The upper bound is left out of the range, so seven ids give Next(0, 6) and an index from
        // 0 to 5. The replay must ask in the same order as the bag, shuffle first and index
        // second, or the two generators part ways.
        const auto index =
            static_cast<std::size_t>(replay.Next(0, static_cast<int>(ids.size()) - 1));
        std::vector<std::string> left = shuffled;
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));

        EXPECT_EQ(drawn.Id, shuffled[index]);
        EXPECT_NE(index, ids.size() - 1) << "the ticket shuffled last is never taken";
        EXPECT_EQ(Ids(bag), left);
        // Equal generators show that Draw used up exactly the numbers the replay did. One extra
        // draw would change every later result taken from a shared generator.
        EXPECT_EQ(random, replay);
    }
}

TEST(GashaponTest, ASingleTicketIsAlwaysDrawn)
{
    for (int seed = 0; seed < 10; ++seed)
    {
        Gashapon bag = Filled({"only"});
        engine::Random random(seed);
        EXPECT_EQ(bag.Draw(&random).Id, "only");
        EXPECT_EQ(bag.TicketCount(), 0);
    }
}

TEST(GashaponTest, DrawUniqueLeavesNoTicketOfTheDrawnId)
{
    std::set<std::string> seen;
    for (int seed = 0; seed < 40; ++seed)
    {
        SCOPED_TRACE(seed);
        // Drawing either A must remove its twin as well and leave just B, while drawing B leaves
        // both A tickets in place.
        Gashapon bag = Filled({"A", "A", "B"});
        engine::Random random(seed);
        const Ticket drawn = bag.DrawUnique(&random);
        seen.insert(drawn.Id);
        if (drawn.Id == "A")
        {
            EXPECT_EQ(Ids(bag), std::vector<std::string>{"B"});
        }
        else
        {
            EXPECT_EQ(Ids(bag), (std::vector<std::string>{"A", "A"}));
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B"})) << "both outcomes occur across seeds";
}

TEST(GashaponTest, TicketsAreAddedByQuantityAndRemovedByExactId)
{
    Gashapon bag;
    bag.AddTicket("Sword", 3);
    bag.AddTicket("Shield", 0);
    bag.AddTicket("Shield", -2);
    bag.AddTicket("sword", 1);
    // 3 + 0 + 0 + 1 = 4: zero and negative quantities add nothing. The lower-case id counts as a
    // separate one, so it survives the removal below.
    EXPECT_EQ(bag.TicketCount(), 4);

    bag.RemoveTicketById("Sword");
    EXPECT_EQ(Ids(bag), std::vector<std::string>{"sword"});
}

TEST(GashaponTest, AnEmptyBagCannotBeDrawnFrom)
{
    Gashapon bag;
    engine::Random random(1);
    EXPECT_THROW(bag.Draw(&random), std::out_of_range);
    // The empty bag is reported the same way when no generator is given.
    EXPECT_THROW(bag.DrawUnique(nullptr), std::out_of_range);
}

TEST(GashaponTest, WithoutAGeneratorItDrawsOneTicket)
{
    Gashapon bag = Filled({"a", "b", "c"});
    const Ticket drawn = bag.Draw(nullptr);
    EXPECT_EQ(bag.TicketCount(), 2);
    EXPECT_TRUE(drawn.Id == "a" || drawn.Id == "b" || drawn.Id == "c");
}

} // namespace
} // namespace game
