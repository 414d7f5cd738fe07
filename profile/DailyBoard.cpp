/*
 * Tracks which of the last few UTC days a leaderboard shows and turns that day's scores into
 * display rows. Request raises a shared counter, and the reply handlers compare it with the value
 * they captured, so an answer overtaken by a newer Request or by the board's destruction is
 * ignored. Moving the date does not raise the counter by itself, so a Request has to follow.
 */
#include "profile/DailyBoard.h"

#include "profile/DailyChallengeApiClient.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/Languages.h"
#include "text/strings/Misc.h"

#include <algorithm>

namespace game
{

DailyBoard::DailyBoard(engine::DateTime nowUtc) : _today(nowUtc.Date()) {}

void DailyBoard::Move(int delta)
{
    // At offset -3 a delta of -5 gives -8, which is held at -4.
    _offset = std::clamp(_offset + delta, -DAYS_BACK, 0);
}

std::string DailyBoard::DateText() const
{
    // Written in the language the game is played in, with its own month names.
    const std::shared_ptr<SaveData>& save = Storage::Instance().ActiveSave;
    const engine::DateTime date = ShownDate();
    return Languages::DayAndMonth(save != nullptr ? save->Language : Languages::English().Id,
                                  date.Month(), date.Day());
}

std::string DailyBoard::TimeLeftToday(engine::DateTime nowUtc)
{
    return (nowUtc.Date().AddDays(1) - nowUtc).Format("hh:mm");
}

void DailyBoard::Request(const std::string& uid,
                         std::function<void(std::vector<DailyBoardRow>)> show,
                         std::function<void(const std::string&)> message)
{
    const std::shared_ptr<std::uint64_t> latest = _generation;
    const std::uint64_t generation = ++*latest;
    // Must come before GetScores, which can answer from the cache before returning; later it would
    // cover the rows.
    message(StringResource::Misc::Loading);
    const engine::DateTime date = ShownDate();
    // Same digits as the client's SeedText, since this text is the cache key and is compared with
    // today's.
    const std::string seed = std::to_string(date.Year() * 10000 + date.Month() * 100 + date.Day());
    DailyChallengeApiClient::GetScores(
        uid, SaveData::COMPATABILITY_VERSION, seed,
        [latest, generation, show, message](const std::vector<DailyScore>& scores)
        {
            if (generation != *latest)
            {
                return;
            }
            if (scores.empty())
            {
                message(StringResource::Misc::DailyChallengeNoScores);
                return;
            }
            show(RowsToShow(scores));
        },
        [latest, generation, message](const std::string& error)
        {
            if (generation == *latest)
            {
                message(error);
            }
        });
}

std::vector<DailyBoardRow> DailyBoard::RowsToShow(const std::vector<DailyScore>& scores)
{
    std::vector<DailyBoardRow> rows;
    for (std::size_t i = 0; i < scores.size(); ++i)
    {
        const DailyScore& score = scores[i];
        // The index counts skipped rows too: with ranks 0, 1, 1 the third row has rank 1 below
        // index 2 and is left out.
        if (score.name.empty() || score.rank < static_cast<int>(i))
        {
            continue;
        }
        rows.push_back(DailyBoardRow{
            score.rank == DailyScore::UnknownRank ? "?" : std::to_string(score.rank + 1),
            score.name, std::to_string(score.score), score.duration, score.isPlayer});
    }
    return rows;
}

} // namespace game
