/*
 * Fetches a day's leaderboard over HTTP, checks the JSON reply and caches its rows by date.
 * GetScores decides between the cache and Fetch; Fetch parses the reply, stores it and answers
 * through the callbacks. Both paths pass the cached rows through ScoresWithLocalScoreAdded at
 * answer time, so the cache holds the service's rows alone while a changed local score still shows
 * up. A date travels as text such as 20240307, which serves as cache key, query value and match
 * for the stored score.
 */
#include "profile/DailyChallengeApiClient.h"

#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "engine/net/HttpClient.h"
#include "profile/OnlineServices.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace game
{
namespace
{

// 7 March 2024 gives 20240000 + 300 + 7 = 20240307, so months and days below ten keep their zero.
std::string SeedText(const engine::DateTime& date)
{
    return std::to_string(date.Year() * 10000 + date.Month() * 100 + date.Day());
}

// Drops control characters and keeps at most maxChars characters, never cutting one apart.
std::string PlainAndShort(const std::string& text, std::size_t maxChars)
{
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const auto byte = static_cast<unsigned char>(text[i]);
        // UTF-8 continuation bytes have the bits 10xxxxxx; a byte of another form begins a
        // character.
        const bool startsCharacter = (byte & 0xC0) != 0x80;
        if (startsCharacter)
        {
            // The limit is tested when the next character begins, so the last one kept still gets
            // its continuation bytes. With maxChars 2, "aéb" yields "aé", which is three bytes.
            if (chars == maxChars)
            {
                break;
            }
            if (byte < 0x20 || byte == 0x7F)
            {
                continue;
            }
            ++chars;
        }
        else if (out.empty())
        {
            // Continuation bytes with no character before them are dropped, so the result does not
            // begin in the middle of one.
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// Reads one optional key. True means out holds the value or, for a missing or null key, still its
// default; false means the type was wrong. The type is tested first because get throws on a
// mismatch.
template <class T>
bool ReadKey(const nlohmann::json& row, const char* key, T& out,
             bool (nlohmann::json::*isType)() const, std::string* error)
{
    const auto it = row.find(key);
    if (it == row.end() || it->is_null())
    {
        return true;
    }
    if (!((*it).*isType)())
    {
        if (error)
        {
            *error = std::string("\"") + key + "\" has the wrong type";
        }
        return false;
    }
    out = it->get<T>();
    return true;
}

bool ReadInt(const nlohmann::json& row, const char* key, int& out, std::string* error)
{
    const auto it = row.find(key);
    if (it == row.end() || it->is_null())
    {
        return true;
    }
    // The range is checked first because get would narrow a larger number without complaint:
    // 2147483647 passes, 2147483648 is refused. 5.0 is refused as well, since it parses as a
    // floating-point number.
    if (!it->is_number_integer() || *it < INT32_MIN || *it > INT32_MAX)
    {
        if (error)
        {
            *error = std::string("\"") + key + "\" is not a 32-bit whole number";
        }
        return false;
    }
    out = it->get<int>();
    return true;
}

} // namespace

int DailyChallengeApiClient::DailySeed()
{
    // Eight digits fit an int: even 99991231 is below 2147483647.
    return std::stoi(SeedText(Instance().Clock()));
}

std::string DailyChallengeApiClient::BaseUrl()
{
    const DailyChallengeApiClient& client = Instance();
    return client.BaseUrlOverride.empty() ? std::string(BASE_URL) : client.BaseUrlOverride;
}

int DailyChallengeApiClient::SeedOverride()
{
    return Instance().SeedOverrideValue;
}

void DailyChallengeApiClient::UpdateSeedgOverride(int delta)
{
    Instance().SeedOverrideValue += delta;
}

std::string DailyChallengeApiClient::ScoresUrl(const std::string& uid, const std::string& build,
                                               const std::string& date, bool forLog)
{
    engine::HttpFields query;
    if (!forLog)
    {
        query.emplace_back("id", uid);
    }
    query.emplace_back("date", date);
    query.emplace_back("mode", "challenge");
    query.emplace_back("version", build);
    // The service reads the query as it always has: a "&" before every pair.
    return BaseUrl() + "/getTopScores?&" + engine::HttpClient::EncodeFields(query);
}

void DailyChallengeApiClient::GetScores(const std::string& uid, const std::string& build,
                                        const std::string& date, ScoresCallback onSuccess,
                                        ErrorCallback onError)
{
    DailyChallengeApiClient& client = Instance();
    const engine::DateTime now = client.Clock();
    const std::string today = SeedText(now);
    const auto cached = client.DailyScoresForDate.find(date);
    // A date that is not cached yet is due. Once cached, a past date is not fetched again, while
    // today's also falls due by the clock.
    bool due = cached == client.DailyScoresForDate.end();
    if (date == today)
    {
        // After a request at 14:05, one at 14:50 uses the cache and one at 15:01 fetches. The hour
        // alone would not tell 14:10 on the next day apart, hence the date.
        due = due || !client._lastGetScoresRequest ||
              client._lastGetScoresRequest->Hour() != now.Hour() ||
              client._lastGetScoresRequest->Date() != now.Date();
        if (due)
        {
            // Recorded when the request starts, so a call made while a refresh is under way gets
            // the older rows.
            client._lastGetScoresRequest = now;
        }
    }
    // Past this branch cached points at a real entry, because a missing one made due true.
    if (due)
    {
        client.Fetch(uid, build, date, std::move(onSuccess), std::move(onError));
        return;
    }
    if (onSuccess)
    {
        onSuccess(ScoresWithLocalScoreAdded(date, cached->second));
    }
}

void DailyChallengeApiClient::Fetch(const std::string& uid, const std::string& build,
                                    const std::string& date, ScoresCallback onSuccess,
                                    ErrorCallback onError)
{
    // The failures here share one exit: the detail goes to the log and the caller gets a general
    // text. onError is copied, as the reply handler may run after this call has returned.
    auto fail = [onError](const std::string& why)
    {
        engine::Log::Error("Daily scores request failed: " + why);
        // The next request for today fetches again, even within the hour.
        Instance()._lastGetScoresRequest.reset();
        if (onError)
        {
            onError(StringResource::Errors::CHALLENGE_API_ERROR);
        }
    };
    engine::HttpClient* http = OnlineServices::Http();
    if (BaseUrl().empty() || http == nullptr)
    {
        fail(BaseUrl().empty() ? "no service address is set" : "no web client");
        return;
    }
    engine::Log::Info("Getting TopScores: " + ScoresUrl(uid, build, date, true));
    http->Send(
        engine::HttpRequest{engine::HttpRequest::Method::Get, ScoresUrl(uid, build, date), {}},
        [date, onSuccess = std::move(onSuccess), fail](engine::HttpResponse response)
        {
            if (!response.Succeeded())
            {
                fail(response.error);
                return;
            }
            std::string error;
            std::optional<std::vector<DailyScore>> rows = ParseScores(response.body, &error);
            if (!rows)
            {
                fail("unreadable reply: " + error);
                return;
            }
            // Stored only after the whole reply has parsed, so an unreadable one leaves the
            // earlier rows in place. An empty list is stored too and counts as cached.
            std::vector<DailyScore>& cached = Instance().DailyScoresForDate[date];
            cached = std::move(*rows);
            if (onSuccess)
            {
                onSuccess(ScoresWithLocalScoreAdded(date, cached));
            }
        });
}

std::optional<std::vector<DailyScore>> DailyChallengeApiClient::ParseScores(std::string_view body,
                                                                            std::string* error)
{
    // A list of flat rows: anything nested deeper is refused by a scan before a tree is built,
    // so a reply of millions of "[" costs the frame no more than reading it once.
    nlohmann::json parsed;
    try
    {
        parsed = engine::ParseJson(body, engine::JsonLimits{REPLY_MAX_DEPTH});
    }
    catch (const std::exception& problem)
    {
        if (error)
        {
            *error = std::string("the reply is not readable JSON: ") + problem.what();
        }
        return std::nullopt;
    }
    if (!parsed.is_array())
    {
        if (error)
        {
            *error = "the reply is not a JSON array";
        }
        return std::nullopt;
    }
    // Checked before reserve, so the limit also bounds the memory claimed for the rows.
    if (parsed.size() > MAX_ROWS)
    {
        if (error)
        {
            *error = "the reply has more than " + std::to_string(MAX_ROWS) + " rows";
        }
        return std::nullopt;
    }
    std::vector<DailyScore> rows;
    rows.reserve(parsed.size());
    for (const nlohmann::json& item : parsed)
    {
        if (!item.is_object())
        {
            if (error)
            {
                *error = "a row is not an object";
            }
            return std::nullopt;
        }
        DailyScore row;
        // One bad key refuses the whole reply, not just its row; the first failing read leaves its
        // reason in error.
        if (!ReadInt(item, "rank", row.rank, error) || !ReadInt(item, "score", row.score, error) ||
            !ReadKey(item, "name", row.name, &nlohmann::json::is_string, error) ||
            !ReadKey(item, "duration", row.duration, &nlohmann::json::is_string, error) ||
            !ReadKey(item, "victory", row.victory, &nlohmann::json::is_string, error) ||
            !ReadKey(item, "isPlayer", row.isPlayer, &nlohmann::json::is_boolean, error))
        {
            return std::nullopt;
        }
        row.name = PlainAndShort(row.name, MAX_NAME_LENGTH);
        row.duration = PlainAndShort(row.duration, 16);
        row.victory = PlainAndShort(row.victory, 8);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<DailyScore>
DailyChallengeApiClient::ScoresWithLocalScoreAdded(const std::string& date,
                                                   const std::vector<DailyScore>& scores)
{
    // When the service already ranked the player, the stored score is left out, or the player
    // would appear twice.
    const bool serviceRankedPlayer =
        std::any_of(scores.begin(), scores.end(),
                    [](const DailyScore& row) { return row.isPlayer && row.rank >= 0; });
    std::vector<DailyScore> rows;
    for (const DailyScore& row : scores)
    {
        if (row.rank != -1)
        {
            rows.push_back(row);
        }
    }
    SaveData* profile = Storage::HasInstance() ? Storage::Instance().ActiveSave.get() : nullptr;
    // The stored score counts for its own date only: one saved under 20240307 is not merged into
    // the list for 20240308.
    if (profile == nullptr || !profile->todaysScore || serviceRankedPlayer ||
        std::to_string(profile->todaysScore->First) != date)
    {
        return rows;
    }
    DailyScore& stored = profile->todaysScore->Second;
    // Sorted as places: each row's index in the list, the stored row last among equal scores.
    std::vector<std::size_t> order(rows.size() + 1);
    for (std::size_t i = 0; i < order.size(); ++i)
    {
        order[i] = i;
    }
    auto scoreOf = [&](std::size_t index)
    { return index < rows.size() ? rows[index].score : stored.score; };
    // Scores 90, 70, 50 with a stored 70 give the order 0, 1, 3, 2: the stored row has the highest
    // index, so the stable sort leaves it behind its equal, at place 2.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return scoreOf(a) > scoreOf(b); });
    std::vector<DailyScore> merged;
    merged.reserve(order.size());
    for (std::size_t place = 0; place < order.size(); ++place)
    {
        const bool isStored = order[place] == rows.size();
        DailyScore row = isStored ? stored : rows[order[place]];
        // Places are renumbered from 0, which closes the gaps left by dropped rows.
        row.rank = static_cast<int>(place);
        if (isStored)
        {
            // In last place the list cannot tell how many unlisted scores lie above the stored
            // one, so its rank becomes unknown. With no service rows the stored row is last as
            // well.
            if (place + 1 == order.size())
            {
                row.rank = DailyScore::UnknownRank;
            }
            // The profile keeps the last place given, as the next merge overwrites it anyway.
            stored.rank = row.rank;
        }
        merged.push_back(std::move(row));
    }
    return merged;
}

void DailyChallengeApiClient::PostScore(const std::string&, const std::string&, const std::string&,
                                        const std::string&, int, bool, const std::string&,
                                        std::function<void()>, ErrorCallback)
{
    // Nothing is uploaded: see the declaration.
}

} // namespace game
