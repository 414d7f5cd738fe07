#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

class Provider;

// Records the result of a daily-challenge run: when the hero dies or the journey's last
// dungeon is completed, it stores the final score as the profile's score of the day (when the
// run was played on today's seed) and hands it to the leaderboard client.
class ScoreSubmitter : public Effect
{
public:
    ScoreSubmitter();

    static void SubmitScore(Provider& context);
    // Gives the profile the platform's user name when it has none of its own yet.
    static void SyncPlayerNameWithLoggedInUser();
    // The play time as "hh:mm:ss" (the hours of the day part, as the leaderboard shows them).
    static std::string FormatDuration(std::int64_t elapsedTicks);
};

} // namespace game
