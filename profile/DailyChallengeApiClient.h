#pragma once

#include "core/Singleton.h"
#include "engine/DateTime.h"
#include "engine/json/JsonText.h"
#include "profile/DailyScore.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game
{

// The client of the web service's daily leaderboard. It keeps each date's rows for the rest of
// the process, fetches today's again in each new UTC hour, and merges the player's own stored
// score into what the daily-challenge dialog shows. Main thread only: the replies arrive there.
class DailyChallengeApiClient : public Singleton<DailyChallengeApiClient>
{
public:
    using ScoresCallback = std::function<void(const std::vector<DailyScore>&)>;
    using ErrorCallback = std::function<void(const std::string&)>;

    // The service's default base address. Unknown, so empty: nothing is sent until a device
    // sets "BaseUrlOverride".
    static constexpr const char* BASE_URL = "";
    // A name from the service longer than this many characters is cut short.
    static constexpr std::size_t MAX_NAME_LENGTH = 32;
    // A reply is a list of flat rows; one nested deeper is refused unread.
    static constexpr std::size_t REPLY_MAX_DEPTH = engine::JsonLimits::REPLY_MAX_DEPTH;
    // Replies with more rows than this are refused.
    static constexpr std::size_t MAX_ROWS = 1000;

    // Today's UTC date as the number yyyyMMdd.
    static int DailySeed();
    static std::string BaseUrl();
    static int SeedOverride();
    // Shifts every daily seed by delta more (a tool's knob; the game never calls it).
    static void UpdateSeedgOverride(int delta);

    // Answers from the cache at once (before returning) or fetches; see the cache rules above.
    static void GetScores(const std::string& uid, const std::string& build, const std::string& date,
                          ScoresCallback onSuccess, ErrorCallback onError);
    // The service's rows with the player's stored score of that date merged in.
    static std::vector<DailyScore> ScoresWithLocalScoreAdded(const std::string& date,
                                                             const std::vector<DailyScore>& scores);
    // Hands a finished daily score to the service. Nothing is sent and neither callback runs:
    // an upload keyed by the player's unauthenticated id would let anyone post as anyone.
    static void PostScore(const std::string& uid, const std::string& name, const std::string& build,
                          const std::string& date, int score, bool isVictory,
                          const std::string& duration, std::function<void()> onSuccess,
                          ErrorCallback onError);

    // Reads the service's reply: a JSON array of row objects. A missing key keeps the field's
    // default; a key of the wrong type, a row that is not an object, or too many rows make the
    // reply unreadable (none, with the reason in error). Names lose control characters and are
    // cut to MAX_NAME_LENGTH characters.
    static std::optional<std::vector<DailyScore>> ParseScores(std::string_view body,
                                                              std::string* error = nullptr);

    // The request's address: base, "/getTopScores?", then "&id=", "&date=", "&mode=challenge"
    // and "&version=" with every value percent-encoded. Without the id when forLog is set: the
    // log never shows the player's id.
    static std::string ScoresUrl(const std::string& uid, const std::string& build,
                                 const std::string& date, bool forLog = false);

    std::map<std::string, std::vector<DailyScore>> DailyScoresForDate;
    std::string BaseUrlOverride;
    int SeedOverrideValue = 0;
    // The UTC clock; tests set their own.
    std::function<engine::DateTime()> Clock = [] { return engine::DateTime::UtcNow(); };

    const std::optional<engine::DateTime>& LastGetScoresRequest() const
    {
        return _lastGetScoresRequest;
    }

private:
    void Fetch(const std::string& uid, const std::string& build, const std::string& date,
               ScoresCallback onSuccess, ErrorCallback onError);

    std::optional<engine::DateTime> _lastGetScoresRequest;
};

} // namespace game
