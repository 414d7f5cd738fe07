#include "ui/runend/RunRecord.h"

#include "engine/DateTime.h"
#include "engine/Log.h"
#include "model/Catalogue.h"
#include "model/DailyChallenge.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "profile/SaveData.h"
#include "rules/ScoreUtil.h"
#include "text/StringResource.h"
#include "text/strings/Prestige.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace game
{

RunDetail RunRecord::FromMetaState(const GameState& metaState)
{
    RunDetail record;
    record.Version = SaveData::COMPATABILITY_VERSION;
    record.TimeInMillis = engine::DateTime::Now().Ticks();
    record.HeroClass = metaState.Hero != nullptr ? metaState.Hero->HeroClass : HeroClass::unknown;
    record.IsVictory = metaState.IsVictory;
    record.Score = ScoreUtil::GetTotalScore(metaState);
    record.ElapsedTicks = metaState.ElapsedTicks;
    record.Seed = metaState.Seed;
    record.Difficulty = metaState.PrestigeLevel;
    if (metaState.CustomModifiers != nullptr)
    {
        record.CustomModeName = metaState.CustomModifiers->Name;
        record.SpecialScoring = metaState.CustomModifiers->SpecialScore();
    }
    if (metaState.Hero != nullptr)
    {
        for (const std::shared_ptr<Trait>& perk : metaState.Hero->Perks)
        {
            if (perk != nullptr)
            {
                record.PerkIds.push_back(perk->Id);
            }
        }
    }
    for (const std::shared_ptr<Tile>& tile : metaState.HeroDeck.CardsReadOnly())
    {
        if (tile != nullptr)
        {
            record.TileIds.push_back(tile->Id);
        }
    }
    record.MonstersDefeated = metaState.MonstersDefeated;
    record.TilesAcquired = metaState.TilesAcquired;
    record.LeftoverGems = metaState.Gems();
    record.GemDeckValue = ScoreUtil::GemValueOfDeck(metaState);
    record.LeftoverGold = metaState.totalLeftoverGold;
    record.SpeedBonus = ScoreUtil::GetSpeedBonus(metaState);
    return record;
}

std::string RunRecord::DurationText(std::int64_t elapsedTicks)
{
    const std::int64_t seconds =
        std::max<std::int64_t>(elapsedTicks, 0) / engine::TimeSpan::TICKS_PER_SECOND;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

std::string RunRecord::DateText(std::int64_t ticks)
{
    try
    {
        const engine::DateTime when = engine::DateTime::FromTicks(ticks);
        const engine::DateTimeFormatInfo& culture = engine::DateTimeFormatInfo::Current();
        return when.Format(culture.shortDatePattern) + ", " + when.Format(culture.shortTimePattern);
    }
    catch (const std::exception&)
    {
        // A stamp outside the calendar (a damaged record) shows no date rather than a wrong one.
        return "-";
    }
}

std::string RunRecord::DifficultyText(const RunDetail& record)
{
    if (record.CustomModeName && !record.CustomModeName->empty())
    {
        return *record.CustomModeName;
    }
    if (record.Difficulty == 0)
    {
        return StringResource::Prestige::BASE_LEVEL;
    }
    return StringResource::Format(StringResource::Prestige::NEW_GAME_PLUS, record.Difficulty);
}

std::vector<std::shared_ptr<Trait>> RunRecord::Perks(const RunDetail& record)
{
    std::vector<std::shared_ptr<Trait>> perks;
    for (const std::string& id : record.PerkIds)
    {
        if (std::shared_ptr<Trait> perk = Catalogue::Get().PerkById(id))
        {
            perks.push_back(std::move(perk));
        }
        else
        {
            engine::Log::Warning("The run summary leaves out the perk " + id +
                                 ", which no longer exists");
        }
    }
    return perks;
}

std::vector<std::shared_ptr<Tile>> RunRecord::DeckTiles(const RunDetail& record)
{
    std::vector<std::shared_ptr<Tile>> tiles;
    for (const std::string& id : record.TileIds)
    {
        if (std::shared_ptr<Tile> tile = Catalogue::Get().TileById(id, nullptr))
        {
            tiles.push_back(std::move(tile));
        }
        else
        {
            engine::Log::Warning("The run summary leaves out the tile " + id +
                                 ", which no longer exists");
        }
    }
    std::stable_sort(tiles.begin(), tiles.end(),
                     [](const std::shared_ptr<Tile>& a, const std::shared_ptr<Tile>& b)
                     { return a->Name < b->Name; });
    return tiles;
}

} // namespace game
