/*
 * Tests the daily score board: which date it shows, how scores become rows, and which answers of
 * the score service still reach the dialog. A board is built for a moment in time and moved by
 * days. Request reports through two callbacks, one for rows and one for messages, and the tests
 * collect both in one list so that their order counts. The wording of the date follows the
 * language of the active save.
 */
#include "profile/DailyBoard.h"

#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/profile/OnlineFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

constexpr const char* SCORES = "/getTopScores";

engine::DateTime At(int year, int month, int day, int hour = 12, int minute = 0, int second = 0)
{
    return *engine::DateTime::FromParts(year, month, day, hour, minute, second);
}

// Packs the rows into one comparable string, rank:name with a star for the player, as in "1:Ada
// 4:Bo* ?:Me*".
std::string Ranks(const std::vector<DailyBoardRow>& rows)
{
    std::string out;
    for (const DailyBoardRow& row : rows)
    {
        out += (out.empty() ? "" : " ") + row.rank + ":" + row.name + (row.isPlayer ? "*" : "");
    }
    return out;
}

class DailyBoardTest : public OnlineFixture
{
protected:
    void SetUp() override
    {
        OnlineFixture::SetUp();
        Serve(SCORES);
        // Other tests here expect English dates without choosing a language, so they depend on the
        // new save's default and not on what an earlier test had set.
        Storage::Instance().ReplaceActiveSave(SaveData::CreateNewSave());
    }
};

TEST_F(DailyBoardTest, TheDateIsWrittenWithThePlayersLanguagesMonthNames)
{
    struct Case
    {
        std::string language;
        std::string january2;
        std::string december29;
    };
    const Case cases[] = {
        {"EN", "January 02", "December 29"},
        {"zh-CN", "1月2日", "12月29日"},
        {"jp-JP", "1月2日", "12月29日"},
        {"ko-KR", "1월 2일", "12월 29일"},
        {"es-ES", "2 de enero", "29 de diciembre"},
        {"ru-RU", "2 января", "29 декабря"},
        {"pl-PL", "2 stycznia", "29 grudnia"},
        {"cs-CZ", "2. ledna", "29. prosince"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.language);
        Storage::Instance().ActiveSave->Language = c.language;
        DailyBoard board(At(2027, 1, 2, 12, 0));
        EXPECT_EQ(board.DateText(), c.january2);
        // Four days back from 2 January 2027 is 29 December 2026, so one step crosses both a month
        // and a year.
        board.Move(-4);
        EXPECT_EQ(board.DateText(), c.december29);
    }
}

TEST_F(DailyBoardTest, TheShownDateReachesFourDaysBackByCalendarDate)
{
    DailyBoard board(At(2027, 1, 2, 23, 59));
    EXPECT_TRUE(board.IsToday());
    EXPECT_FALSE(board.CanGoForward());
    EXPECT_EQ(board.DateText(), "January 02");
    int presses = 0;
    while (board.CanGoBack())
    {
        board.Move(-1);
        ++presses;
    }
    EXPECT_EQ(presses, 4);
    EXPECT_EQ(board.DateText(), "December 29");
    EXPECT_FALSE(board.IsToday());
    EXPECT_TRUE(board.CanGoForward());
    board.Move(-1);
    EXPECT_EQ(board.DateText(), "December 29") << "never further back";
    board.Move(10);
    EXPECT_TRUE(board.IsToday());
}

TEST_F(DailyBoardTest, TheTimeLeftCountsToTheNextUtcMidnight)
{
    // 22:15:30 leaves 1:44:30, and the seconds are cut off, not rounded.
    EXPECT_EQ(DailyBoard::TimeLeftToday(At(2026, 3, 14, 22, 15, 30)), "01:44");
    EXPECT_EQ(DailyBoard::TimeLeftToday(At(2026, 3, 14, 0, 30)), "23:30");
}

TEST_F(DailyBoardTest, RowsWithoutANameOrRankedAboveTheirPlaceAreNotShown)
{
    auto row = [](int rank, std::string name, bool isPlayer = false)
    { return DailyScore{rank, std::move(name), 10, "00:01:00", "False", isPlayer}; };
    // Ranks from the service start at 0 and are shown one higher. A row's place is its index here,
    // with dropped rows counted: Early has rank 1 at index 2 and goes, Bo has rank 3 at index 3
    // and shows as 4. An unknown rank is exempt and shows as a question mark.
    const std::vector<DailyScore> scores = {row(0, "Ada"), row(1, ""), row(1, "Early"),
                                            row(3, "Bo", true),
                                            row(DailyScore::UnknownRank, "Me", true)};
    EXPECT_EQ(Ranks(DailyBoard::RowsToShow(scores)), "1:Ada 4:Bo* ?:Me*");
}

TEST_F(DailyBoardTest, AReplyForADateNoLongerShownIsDropped)
{
    now = At(2026, 3, 14, 10);
    SetReply(SCORES,
             {200, R"([{"rank": 0, "name": "Late", "score": 9}])", std::chrono::milliseconds(150)});
    std::vector<std::string> shown;
    auto board = std::make_unique<DailyBoard>(now);
    const auto show = [&](std::vector<DailyBoardRow> rows) { shown.push_back(Ranks(rows)); };
    const auto message = [&](const std::string& text) { shown.push_back(text); };
    board->Request("player-1", show, message);
    // The request has reached the service before the player moves on.
    Pump([&] { return RequestsTo(SCORES) == 1; });
    board->Move(-1);
    // Changed only after the first request has arrived, so that one still gets the slow "Late"
    // reply and this one goes to the second request.
    SetReply(SCORES, {200, R"([{"rank": 0, "name": "Yesterday", "score": 9}])"});
    board->Request("player-1", show, message);
    Settle();
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading...", "Loading...", "1:Yesterday"}));

    shown.clear();
    SetReply(SCORES, {200, "[]", std::chrono::milliseconds(100)});
    board->Move(-1);
    board->Request("player-1", show, message);
    // The board goes while its request is under way. If the answer were still delivered, the empty
    // list would add the no-scores message to shown.
    board.reset();
    Settle();
    EXPECT_EQ(shown, std::vector<std::string>{"Loading..."}) << "a closed dialog hears nothing";
}

TEST_F(DailyBoardTest, AnEmptyBoardOrAFailureShowsItsMessage)
{
    DailyBoard board(now);
    std::vector<std::string> shown;
    const auto show = [&](std::vector<DailyBoardRow> rows) { shown.push_back(Ranks(rows)); };
    const auto message = [&](const std::string& text) { shown.push_back(text); };

    SetReply(SCORES, {200, "[]"});
    board.Request("player-1", show, message);
    Settle();
    // Another date, because an answer for the same one could come from the cache and the 500 would
    // never be met.
    board.Move(-1);
    SetReply(SCORES, {500, ""});
    board.Request("player-1", show, message);
    Settle();

    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Loading...", "There aren't any scores yet. You could be the first!",
                         "Loading...", "Request failed - check internet connection?"}));
}

} // namespace
} // namespace game::testing
