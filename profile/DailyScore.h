#pragma once

#include <string>

namespace engine
{
class ObjectMapper;
}

namespace game
{

// One row of the daily leaderboard, and the player's own stored score of the day.
struct DailyScore
{
    // The rank of a row whose place the list cannot tell; such a row shows "?".
    static constexpr int UnknownRank = 999999;

    // 0-based place in the list; -1 for a row without a place (the player's stored row until it
    // is merged into a list).
    int rank = 0;
    std::string name;
    int score = 0;
    // The run's play time, "hh:mm:ss".
    std::string duration;
    // "True" or "False".
    std::string victory;
    bool isPlayer = false;

    void Describe(engine::ObjectMapper& mapper);

    friend bool operator==(const DailyScore&, const DailyScore&) = default;
};

} // namespace game
