/*
 * Stands in as the analytics sink and listens to the log at the same time, so a test can compare
 * what was reported with what was logged. Construction hooks up both and destruction undoes both,
 * so the object's scope decides what is recorded.
 */
#pragma once

#include "engine/Event.h"
#include "engine/Log.h"
#include "profile/Analytics.h"

#include <string>
#include <vector>

namespace game::testing
{

// Installed for its lifetime: records every event the game reports, as "name id=value", and
// the analytics lines of the log.
class AnalyticsRecorder final : public AnalyticsSink
{
public:
    AnalyticsRecorder()
    {
        Analytics::InstallSink(this);
        _token = engine::Log::Received().Subscribe(
            [this](engine::LogLevel, const std::string& line)
            {
                // Searching backwards from position 0 can only match at the start, so this is a
                // prefix test.
                if (line.rfind("_______ANALYTICS: ", 0) == 0)
                {
                    lines.push_back(line);
                }
            });
    }
    ~AnalyticsRecorder() override
    {
        engine::Log::Received().Unsubscribe(_token);
        Analytics::InstallSink(nullptr);
    }
    // The sink and the log subscription both hold this object's address, which a copy would not
    // share.
    AnalyticsRecorder(const AnalyticsRecorder&) = delete;
    AnalyticsRecorder& operator=(const AnalyticsRecorder&) = delete;

    AnalyticsResult SendCustomEvent(const std::string& name,
                                    const AnalyticsParameters& parameters) override
    {
        std::string entry = name;
        for (const auto& [key, value] : parameters)
        {
            entry += " " + key + "=";
            if (const auto* text = std::get_if<std::string>(&value))
            {
                entry += "'" + *text + "'";
            }
            else
            {
                // Any value that is not a string must be an int32, or std::get throws.
                entry += std::to_string(std::get<std::int32_t>(value));
            }
        }
        events.push_back(entry);
        return answer;
    }

    // Returned for each event; a test sets it to play another outcome, and the event is recorded
    // regardless.
    AnalyticsResult answer = AnalyticsResult::Ok;
    std::vector<std::string> events;
    std::vector<std::string> lines;

private:
    engine::EventToken _token;
};

} // namespace game::testing
