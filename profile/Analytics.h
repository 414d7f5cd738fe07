#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace game
{

// What an analytics sink answers for one event; the answer is only logged.
enum class AnalyticsResult
{
    Ok,
    // The sink kept the event on this machine and sent it nowhere.
    NotSent,
    Refused,
};

const char* AnalyticsResultName(AnalyticsResult result);

using AnalyticsValue = std::variant<std::string, std::int32_t>;
using AnalyticsParameters = std::map<std::string, AnalyticsValue>;

// Receives the game's custom events and answers at once.
class AnalyticsSink
{
public:
    virtual ~AnalyticsSink() = default;
    virtual AnalyticsResult SendCustomEvent(const std::string& name,
                                            const AnalyticsParameters& parameters) = 0;
};

// The game's own sink: nothing leaves the machine, and no consent is needed for that. Every
// event is answered NotSent.
class LocalAnalyticsSink : public AnalyticsSink
{
public:
    AnalyticsResult SendCustomEvent(const std::string& name,
                                    const AnalyticsParameters& parameters) override;
};

// The moments of play that are reported, one parameter each. Each hands its event to the
// installed sink and logs the event with the sink's answer; nothing waits for the answer or
// reacts to it.
class Analytics
{
public:
    static void LogTileAcquired(const std::string& tileId);
    static void LogDungeonStart(int dungeonIndex);
    static void LogDungeonComplete(int dungeonIndex);
    static void LogPerkSelected(const std::string& perkId);
    static void LogHeroChosen(const std::string& heroId);
    static void LogPlayerKilledByEnemy(const std::string& monsterId);

    // Tests install a recording sink; none brings back the local one. The caller keeps the
    // sink alive while it is installed.
    static void InstallSink(AnalyticsSink* sink);

private:
    static void Send(const std::string& name, const std::string& parameter, AnalyticsValue value);
};

} // namespace game
