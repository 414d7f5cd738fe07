#pragma once

#include "profile/RunHistory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace game
{

class GameState;
class Tile;
class Trait;

// A finished run as the history records it, and the texts the summary and the history rows
// write about a record.
struct RunRecord
{
    // The record of the run as it stands now, recorded at this moment.
    static RunDetail FromMetaState(const GameState& metaState);

    // Play time in whole hours, minutes and seconds: a run of a day and an hour is "25:00:00".
    static std::string DurationText(std::int64_t elapsedTicks);
    // The local date and time of the recording, in the short date and time of the culture.
    static std::string DateText(std::int64_t ticks);
    // The modifier's name when the run had one, else its prestige level.
    static std::string DifficultyText(const RunDetail& record);

    // The record's perks and deck as the catalogue makes them today; an id it no longer knows
    // is left out (and logged). The deck is in name order, equal names in record order.
    static std::vector<std::shared_ptr<Trait>> Perks(const RunDetail& record);
    static std::vector<std::shared_ptr<Tile>> DeckTiles(const RunDetail& record);
};

} // namespace game
