#pragma once

#include "engine/DateTime.h"
#include "profile/DailyScore.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game
{

// One leaderboard row as the daily-challenge dialog shows it.
struct DailyBoardRow
{
    // "?" for a row whose place the list cannot tell, else the 1-based place.
    std::string rank;
    std::string name;
    std::string score;
    std::string duration;
    // The player's own rows show in yellow.
    bool isPlayer = false;
};

// What the daily-challenge dialog shows of its leaderboard, without the dialog: the shown UTC
// date (today or up to DAYS_BACK days before), its rows and its message. A reply for a date
// that is no longer shown, or after the board was destroyed, is dropped.
class DailyBoard
{
public:
    static constexpr int DAYS_BACK = 4;

    explicit DailyBoard(engine::DateTime nowUtc);
    ~DailyBoard() { ++*_generation; }

    bool IsToday() const { return _offset == 0; }
    bool CanGoBack() const { return _offset > -DAYS_BACK; }
    bool CanGoForward() const { return _offset < 0; }
    // Moves the shown date by delta days, within today and DAYS_BACK days before.
    void Move(int delta);
    engine::DateTime ShownDate() const { return _today.AddDays(_offset); }
    // The shown date as "MMMM dd".
    std::string DateText() const;
    // The time until the next UTC midnight, "hh:mm".
    static std::string TimeLeftToday(engine::DateTime nowUtc);

    // Asks for the shown date's rows. show runs with the rows to show, or message with the text
    // to show in their place ("Loading..." first, then the no-scores text or the failure);
    // either may run before Request returns, from the cache.
    void Request(const std::string& uid, std::function<void(std::vector<DailyBoardRow>)> show,
                 std::function<void(const std::string&)> message);

    // The rows the list shows: those with a name whose rank is not below their place.
    static std::vector<DailyBoardRow> RowsToShow(const std::vector<DailyScore>& scores);

private:
    engine::DateTime _today;
    int _offset = 0;
    std::shared_ptr<std::uint64_t> _generation = std::make_shared<std::uint64_t>(0);
};

} // namespace game
