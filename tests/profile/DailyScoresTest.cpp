/*
 * Tests how daily scores are fetched, cached, parsed and merged with the player's stored score.
 * Ask makes one GetScores call, waits for its rows or its error, and records whether the answer
 * came before the call returned; together with RequestsTo this tells a cached answer from a
 * fetched one. The tests steer time through now, which the client reads as its clock, and the
 * service through SetReply. Parsing and merging are also called directly, without a request.
 */
#include "profile/DailyChallengeApiClient.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "tests/profile/OnlineFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

constexpr const char* SCORES = "/getTopScores";
constexpr const char* FAILED = "Request failed - check internet connection?";
// Must be the UTC date of the fixture's starting clock. That clock also has to lie in the hour
// from 10:00, since the cache test takes 10:59:59 for the same hour.
const std::string TODAY = "20260314";

DailyScore Row(int rank, std::string name, int score, bool isPlayer = false)
{
    DailyScore row;
    row.rank = rank;
    row.name = std::move(name);
    row.score = score;
    row.duration = "00:10:00";
    row.victory = "False";
    row.isPlayer = isPlayer;
    return row;
}

// Gives name#rank pairs with the rank as stored, counted from 0, so that order and rank are
// compared together; an unknown rank prints as a question mark.
std::string Names(const std::vector<DailyScore>& rows)
{
    std::string out;
    for (const DailyScore& row : rows)
    {
        out += (out.empty() ? "" : " ") + row.name + "#" +
               (row.rank == DailyScore::UnknownRank ? "?" : std::to_string(row.rank));
    }
    return out;
}

class DailyScoresTest : public OnlineFixture
{
protected:
    void SetUp() override
    {
        OnlineFixture::SetUp();
        Serve(SCORES);
        SetReply(SCORES, {200, R"([{"rank": 0, "name": "Ada", "score": 90}])"});
        Storage::Instance().ReplaceActiveSave(SaveData::CreateNewSave());
    }

    // One GetScores outcome: rows on success, error on failure, neither while the answer is
    // awaited. beforeReturn is true when a callback ran inside the call, as for a cached list or a
    // missing address.
    struct Answer
    {
        bool beforeReturn = false;
        std::optional<std::vector<DailyScore>> rows;
        std::optional<std::string> error;
        bool Arrived() const { return rows.has_value() || error.has_value(); }
    };

    // Asks for a date's scores and waits for the answer.
    Answer Ask(const std::string& date, const std::string& uid = "player-1")
    {
        auto answer = std::make_shared<Answer>();
        bool returned = false;
        DailyChallengeApiClient::GetScores(
            uid, SaveData::COMPATABILITY_VERSION, date,
            [answer, &returned](const std::vector<DailyScore>& rows)
            {
                answer->beforeReturn = !returned;
                answer->rows = rows;
            },
            [answer, &returned](const std::string& error)
            {
                answer->beforeReturn = !returned;
                answer->error = error;
            });
        returned = true;
        Pump([&] { return answer->Arrived(); });
        return *answer;
    }
};

TEST_F(DailyScoresTest, TodaysScoresAreFetchedOncePerUtcHourAndOtherDatesOncePerProcess)
{
    Answer first = Ask(TODAY);
    ASSERT_TRUE(first.rows);
    EXPECT_FALSE(first.beforeReturn);
    EXPECT_EQ(Names(*first.rows), "Ada#0");

    now = *engine::DateTime::FromParts(2026, 3, 14, 10, 59, 59);
    SetReply(SCORES, {200, R"([{"rank": 0, "name": "Bo", "score": 95}])"});
    Answer sameHour = Ask(TODAY);
    EXPECT_TRUE(sameHour.beforeReturn) << "answered from the cache";
    EXPECT_EQ(Names(*sameHour.rows), "Ada#0");
    EXPECT_EQ(RequestsTo(SCORES), 1);

    // One second later the hour changes from 10 to 11, which is enough for a new fetch: the clock
    // hour of the list counts, not its age.
    now = *engine::DateTime::FromParts(2026, 3, 14, 11, 0, 0);
    Answer nextHour = Ask(TODAY);
    EXPECT_FALSE(nextHour.beforeReturn);
    EXPECT_EQ(Names(*nextHour.rows), "Bo#0");
    EXPECT_EQ(RequestsTo(SCORES), 2);

    // The same hour of the next day is a new hour too.
    now = *engine::DateTime::FromParts(2026, 3, 15, 11, 0, 0);
    Ask("20260315");
    EXPECT_EQ(RequestsTo(SCORES), 3);

    EXPECT_FALSE(Ask("20260310").beforeReturn);
    now = *engine::DateTime::FromParts(2026, 3, 16, 23, 0, 0);
    EXPECT_TRUE(Ask("20260310").beforeReturn) << "a past date is fetched once";
    EXPECT_EQ(RequestsTo(SCORES), 4);
}

TEST_F(DailyScoresTest, TheRequestEncodesEveryValueAndItsLogLineLeavesOutThePlayer)
{
    // Long and unlike anything else logged, so that a random folder name never matches it.
    const std::string uid = "secret-uid&mode=cheat";
    Ask(TODAY, uid);

    const httplib::Request request = LastRequestTo(SCORES);
    EXPECT_EQ(request.get_param_value("id"), uid);
    EXPECT_EQ(request.get_param_value("mode"), "challenge");
    // An unencoded uid would end at its & and add a second mode ahead of the real one. Encoded, &
    // becomes %26 and = becomes %3D, and one mode remains.
    EXPECT_EQ(request.get_param_value_count("mode"), 1u);
    EXPECT_EQ(request.get_param_value("date"), TODAY);
    EXPECT_EQ(request.get_param_value("version"), "2.2");
    EXPECT_EQ(
        DailyChallengeApiClient::ScoresUrl(uid, "2.2", TODAY),
        server.BaseUrl() +
            "/getTopScores?&id=secret-uid%26mode%3Dcheat&date=20260314&mode=challenge&version=2.2");
    bool logged = false;
    for (const std::string& line : _log->Lines())
    {
        EXPECT_EQ(line.find("secret-uid"), std::string::npos) << line;
        logged = logged || line == "Getting TopScores: " + server.BaseUrl() +
                                       "/getTopScores?&date=20260314&mode=challenge&version=2.2";
    }
    EXPECT_TRUE(logged);
}

TEST_F(DailyScoresTest, EveryFailureShowsTheRequestFailedTextCachesNothingAndFetchesAgain)
{
    const std::string closed = ClosedLoopbackUrl();
    struct Case
    {
        const char* name;
        ScriptedReply reply;
        // Picks the address: left empty it is the test service, "-" means no address, and other
        // text is used as it stands.
        std::string baseUrl;
    };
    // Several replies are wrong in one respect alone. The HTTP 500 carries a good list, so its
    // status must decide; 4294967296 is 2^32, which cut to 32 bits would pass as rank 0; the
    // time-out and the oversized reply are valid empty lists, refused for their delay and their
    // length.
    const Case cases[] = {
        {"refused connection", {}, closed},
        {"no service address", {}, "-"},
        {"HTTP 500", {500, R"([{"rank": 0, "name": "Ada", "score": 90}])"}, ""},
        {"empty body", {200, ""}, ""},
        {"malformed body", {200, R"([{"rank": 0, "name": )"}, ""},
        {"an object in place of the list", {200, R"({"rank": 0})"}, ""},
        {"a row that is not an object", {200, R"([3])"}, ""},
        {"a key of the wrong type", {200, R"([{"rank": "0", "name": "Ada"}])"}, ""},
        {"a rank past 32 bits", {200, R"([{"rank": 4294967296}])"}, ""},
        // Refused by its depth before any tree is built, so the frame never stalls on it.
        {"a reply nested too deep", {200, std::string(60 * 1024, '[')}, ""},
        {"time-out", {200, "[]", std::chrono::milliseconds(3000)}, ""},
        {"oversized reply", {200, "[" + std::string(70 * 1024, ' ') + "]"}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Dropping the client drops its cache, so one case cannot answer for the next; the clock
        // and the address belong to the client and must be set again.
        DailyChallengeApiClient::SetInstance(nullptr);
        DailyChallengeApiClient::Instance().Clock = [this] { return now; };
        DailyChallengeApiClient::Instance().BaseUrlOverride = c.baseUrl == "-"    ? ""
                                                              : c.baseUrl.empty() ? server.BaseUrl()
                                                                                  : c.baseUrl;
        SetReply(SCORES, c.reply);

        const Answer failed = Ask(TODAY);
        ASSERT_TRUE(failed.error);
        EXPECT_EQ(*failed.error, FAILED);
        EXPECT_FALSE(failed.rows);
        // Neither the list nor the mark of the last request may stay after a failure, or the
        // retry, made within the same hour, could be answered without a fetch.
        EXPECT_TRUE(DailyChallengeApiClient::Instance().DailyScoresForDate.empty());
        EXPECT_FALSE(DailyChallengeApiClient::Instance().LastGetScoresRequest());
        if (c.baseUrl == "-")
        {
            EXPECT_TRUE(failed.beforeReturn) << "without an address nothing is sent";
        }
        Settle();

        DailyChallengeApiClient::Instance().BaseUrlOverride = server.BaseUrl();
        SetReply(SCORES, {200, R"([{"rank": 0, "name": "Ada", "score": 90}])"});
        const Answer retried = Ask(TODAY);
        ASSERT_TRUE(retried.rows) << "the next request in the same hour fetches again";
        EXPECT_EQ(Names(*retried.rows), "Ada#0");
    }
}

TEST_F(DailyScoresTest, TheStoredScoreOfTheDateIsMergedByScoreUnlessTheServiceRankedThePlayer)
{
    struct Case
    {
        const char* name;
        std::vector<DailyScore> service;
        // The stored score's date as a number, 20260314 for TODAY; it must match the requested
        // date for the score to be merged. Without it storedScore is not used.
        std::optional<int> storedSeed;
        int storedScore;
        std::string expected;
    };
    const std::vector<DailyScore> three = {Row(0, "Ada", 90), Row(1, "Bo", 50), Row(2, "Cy", 20)};
    // With 90, 50 and 20, a stored 70 goes in at index 1 and pushes Bo and Cy from 1 and 2 to 2
    // and 3. A 5 falls below the list, where the true place cannot be told, so its rank is
    // unknown; an empty list gives the same. A player the service put at 7 stays there, and the
    // stored 70 is ignored.
    const Case cases[] = {
        {"no stored score", three, std::nullopt, 0, "Ada#0 Bo#1 Cy#2"},
        {"a stored score of another date", three, 20260313, 70, "Ada#0 Bo#1 Cy#2"},
        {"placed by score", three, 20260314, 70, "Ada#0 Me#1 Bo#2 Cy#3"},
        {"lower than every row", three, 20260314, 5, "Ada#0 Bo#1 Cy#2 Me#?"},
        {"ties go after the service's rows",
         {Row(0, "Ada", 90), Row(1, "Bo", 50)},
         20260314,
         90,
         "Ada#0 Me#1 Bo#2"},
        {"an empty list", {}, 20260314, 70, "Me#?"},
        {"the service ranked the player",
         {Row(0, "Ada", 90), Row(7, "Me", 40, true)},
         20260314,
         70,
         "Ada#0 Me#7"},
        {"rows without a place are dropped",
         {Row(0, "Ada", 90), Row(-1, "Ghost", 80), Row(1, "Bo", 50)},
         std::nullopt,
         0,
         "Ada#0 Bo#1"},
        {"an unranked player row does not count as ranked",
         {Row(0, "Ada", 90), Row(-1, "Me", 40, true)},
         20260314,
         70,
         "Ada#0 Me#?"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SaveData& profile = *Storage::Instance().ActiveSave;
        profile.todaysScore.reset();
        if (c.storedSeed)
        {
            profile.todaysScore.emplace(*c.storedSeed, Row(-1, "Me", c.storedScore, true));
        }
        const std::vector<DailyScore> before = c.service;
        const std::vector<DailyScore> merged =
            DailyChallengeApiClient::ScoresWithLocalScoreAdded(TODAY, c.service);
        EXPECT_EQ(Names(merged), c.expected);
        EXPECT_EQ(c.service, before) << "the cached rows are never changed";
        // Where the stored score was merged, the rank it got is also written back to the save.
        // Cases with another date are left out, and so is the one with Me#7, whose row came from
        // the service.
        if (c.storedSeed == 20260314 && c.expected.find("Me#") != std::string::npos &&
            c.expected.find("Me#7") == std::string::npos)
        {
            for (const DailyScore& row : merged)
            {
                if (row.name == "Me")
                {
                    EXPECT_EQ(profile.todaysScore->Second.rank, row.rank);
                }
            }
        }
    }
}

TEST_F(DailyScoresTest, ServiceRowsAreReadByFieldNameWithDefaultsAndPlainShortNames)
{
    const std::string longName(40, 'n');
    // In a raw string the escapes reach the JSON parser untouched. The first row lacks a rank,
    // which becomes 0, and the last has null, which is accepted where a string such as "0" would
    // refuse the whole reply.
    const std::optional<std::vector<DailyScore>> rows = DailyChallengeApiClient::ParseScores(
        R"([{"name": "A\u0007da\n", "score": 12, "extra": [1, 2]},
            {"rank": 3, "name": ")" +
        longName + R"(", "duration": "01:02:03", "victory": "True", "isPlayer": true},
            {"name": "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", "rank": null}])");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3u);
    EXPECT_EQ((*rows)[0].name, "Ada");
    EXPECT_EQ((*rows)[0].rank, 0);
    EXPECT_EQ((*rows)[0].score, 12);
    EXPECT_EQ((*rows)[0].duration, "");
    EXPECT_FALSE((*rows)[0].isPlayer);
    EXPECT_EQ((*rows)[1].name, std::string(32, 'n'));
    EXPECT_EQ((*rows)[1].rank, 3);
    EXPECT_EQ((*rows)[1].duration, "01:02:03");
    EXPECT_EQ((*rows)[1].victory, "True");
    EXPECT_TRUE((*rows)[1].isPlayer);
    std::string thirtyTwo;
    // In UTF-8 this character takes two bytes, so 32 of them are 64 bytes; a limit counted in
    // bytes would leave 16.
    for (int i = 0; i < 32; ++i)
    {
        thirtyTwo += "\xC3\xA9";
    }
    EXPECT_EQ((*rows)[2].name, thirtyTwo) << "cut by characters, never inside one";
}

TEST_F(DailyScoresTest, AHandedOnScoreSendsNothing)
{
    bool called = false;
    DailyChallengeApiClient::PostScore(
        "player-1", "Me", "2.2", TODAY, 100, true, "00:10:00", [&] { called = true; },
        [&](const std::string&) { called = true; });
    // Both callbacks set the same flag, and Settle leaves time for a request or a late callback to
    // show itself.
    Settle();
    EXPECT_FALSE(called);
    EXPECT_EQ(http->PendingCount(), 0u);
}

} // namespace
} // namespace game::testing
