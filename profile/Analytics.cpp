#include "profile/Analytics.h"

#include "engine/Log.h"

namespace game
{
namespace
{

AnalyticsSink* _installedSink = nullptr;

AnalyticsSink& Sink()
{
    static LocalAnalyticsSink local;
    return _installedSink != nullptr ? *_installedSink : local;
}

std::string ValueText(const AnalyticsValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
    {
        return *text;
    }
    return std::to_string(std::get<std::int32_t>(value));
}

} // namespace

const char* AnalyticsResultName(AnalyticsResult result)
{
    switch (result)
    {
    case AnalyticsResult::Ok:
        return "Ok";
    case AnalyticsResult::NotSent:
        return "NotSent";
    case AnalyticsResult::Refused:
        return "Refused";
    }
    return "Unknown";
}

AnalyticsResult LocalAnalyticsSink::SendCustomEvent(const std::string&, const AnalyticsParameters&)
{
    return AnalyticsResult::NotSent;
}

void Analytics::LogTileAcquired(const std::string& tileId)
{
    Send("tile_selected", "id", tileId);
}

void Analytics::LogDungeonStart(int dungeonIndex)
{
    Send("level_start", "level_index", static_cast<std::int32_t>(dungeonIndex));
}

void Analytics::LogDungeonComplete(int dungeonIndex)
{
    Send("level_complete", "level_index", static_cast<std::int32_t>(dungeonIndex));
}

void Analytics::LogPerkSelected(const std::string& perkId)
{
    Send("perk_selected", "perk_id", perkId);
}

void Analytics::LogHeroChosen(const std::string& heroId)
{
    Send("hero_selected", "id", heroId);
}

void Analytics::LogPlayerKilledByEnemy(const std::string& monsterId)
{
    Send("player_killed_by_monster", "id", monsterId);
}

void Analytics::InstallSink(AnalyticsSink* sink)
{
    _installedSink = sink;
}

void Analytics::Send(const std::string& name, const std::string& parameter, AnalyticsValue value)
{
    const std::string valueText = ValueText(value);
    AnalyticsParameters parameters;
    parameters.emplace(parameter, std::move(value));
    const AnalyticsResult result = Sink().SendCustomEvent(name, parameters);
    engine::Log::Info("_______ANALYTICS: " + name + " - " + valueText +
                      " result: " + AnalyticsResultName(result));
}

} // namespace game
