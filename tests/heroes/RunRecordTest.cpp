/*
 * Checks how a stored run is turned into what the player reads: duration, difficulty and date as
 * text, and ids as tiles and perks from the catalogue. Each test fills a RunDetail or passes a raw
 * number to RunRecord's static functions, with damaged values among the input.
 */
#include "ui/runend/RunRecord.h"

#include "content/HeroFactory.h"
#include "engine/DateTime.h"
#include "model/Catalogue.h"
#include "model/Tile.h"
#include "model/Trait.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

using game::RunDetail;
using game::RunRecord;

// Ticks in one second.
constexpr std::int64_t SECOND = 10'000'000;

TEST(RunRecordTest, DurationsCountWholeHours)
{
    struct Case
    {
        std::int64_t seconds;
        const char* shown;
    };
    for (const Case& c : std::vector<Case>{{0, "00:00:00"},
                                           {59, "00:00:59"},
                                           {30 * 60, "00:30:00"},
                                           {23 * 3600 + 59 * 60 + 59, "23:59:59"},
                                           {25 * 3600 + 3 * 60 + 4, "25:03:04"},
                                           {100 * 3600, "100:00:00"},
                                           {-5, "00:00:00"}})
    {
        // The extra half second shows that fractions are cut off, not rounded up: 59.5 seconds
        // stays 00:00:59. Hours run past 24, so 90184 seconds is 25:03:04, and a negative time
        // shows as zero.
        EXPECT_EQ(RunRecord::DurationText(c.seconds * SECOND + SECOND / 2), c.shown) << c.seconds;
    }
}

TEST(RunRecordTest, DifficultyIsTheModifierOrThePrestigeLevel)
{
    RunDetail record;
    EXPECT_EQ(RunRecord::DifficultyText(record), "NORMAL MODE");
    record.Difficulty = 3;
    EXPECT_EQ(RunRecord::DifficultyText(record), "NEW GAME+ 3");
    // An empty modifier name counts as none, so the level still shows.
    record.CustomModeName = "";
    EXPECT_EQ(RunRecord::DifficultyText(record), "NEW GAME+ 3");
    record.CustomModeName = "Glass Cannons";
    EXPECT_EQ(RunRecord::DifficultyText(record), "Glass Cannons");
}

TEST(RunRecordTest, DatesAreLocalTicksAndADamagedStampShowsNone)
{
    // 2026-12-28 15:04:05 as ticks since 0001-01-01.
    const auto when = engine::DateTime::FromParts(2026, 12, 28, 15, 4, 5);
    ASSERT_TRUE(when);
    const std::string shown = RunRecord::DateText(when->Ticks());
    // Only fragments are compared, leaving the rest of the format open. The hour 15 must appear on
    // a 12-hour clock.
    EXPECT_NE(shown.find("2026"), std::string::npos) << shown;
    EXPECT_NE(shown.find(", "), std::string::npos) << shown;
    EXPECT_NE(shown.find("3:04"), std::string::npos) << shown;
    // These two values lie just outside either end of the valid range.
    EXPECT_EQ(RunRecord::DateText(-1), "-");
    EXPECT_EQ(RunRecord::DateText(engine::DateTime::MAX_TICKS + 1), "-");
}

TEST(RunRecordTest, IdsTheCatalogueLacksAreLeftOutAndTheDeckIsInNameOrder)
{
    // Two known tiles of the catalogue, by name from the end of the alphabet.
    const auto& all = game::Catalogue::Get().AllTiles();
    ASSERT_GE(all.size(), 2u);
    std::vector<std::shared_ptr<game::Tile>> sorted = all;
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a->Name < b->Name; });
    const std::string first = sorted.front()->Id;
    const std::string last = sorted.back()->Id;

    RunDetail record;
    // One id appears twice and one is unknown, so three tiles are expected, sorted by name.
    record.TileIds = {last, "no-such-tile", first, last};
    const std::string starting = game::HeroFactory::StartingPerkId(game::HeroClass::priest);
    record.PerkIds = {starting, "NoSuchPerk", "Stout"};
    const auto tiles = RunRecord::DeckTiles(record);
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->Id, first);
    EXPECT_EQ(tiles[1]->Id, last);
    EXPECT_EQ(tiles[2]->Id, last);
    // A repeated id must give two separate tile objects, not the same one twice.
    EXPECT_NE(tiles[1], tiles[2]);

    const auto perks = RunRecord::Perks(record);
    // The unknown perk is dropped and the others keep their recorded order.
    ASSERT_EQ(perks.size(), 2u);
    EXPECT_EQ(perks[0]->Id, starting);
    EXPECT_EQ(perks[1]->Id, "Stout");
}

} // namespace
