#pragma once

#include "engine/Log.h"
#include "text/Colorizer.h"
#include "text/KeywordUtil.h"
#include "text/Localizer.h"
#include "text/StringResource.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::texttest
{

// Puts every text of the catalogue back to its English and clears the hooks other code
// installs, so that each test starts from the catalogue as the process starts with it.
inline void RestoreCatalogue()
{
    for (const TextClass& textClass : StringResource::Classes())
    {
        for (const TextEntry& entry : textClass.texts)
        {
            *entry.value = std::string(entry.english);
        }
    }
    StringResource::Colorizer::SetTileNameResolver(nullptr);
    KeywordUtil::SetTileInfoResolver(nullptr);
    Localizer::SetChineseVoiceLineSwitch(nullptr);
}

class CatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override { RestoreCatalogue(); }
    void TearDown() override { RestoreCatalogue(); }
};

// Records what is logged while it lives, without printing it.
class LogCapture
{
public:
    LogCapture()
    {
        engine::Log::SetConsoleEnabled(false);
        _token = engine::Log::Received().Subscribe(
            [this](engine::LogLevel level, const std::string& message)
            { _lines.emplace_back(level, message); });
    }
    ~LogCapture()
    {
        engine::Log::Received().Unsubscribe(_token);
        engine::Log::SetConsoleEnabled(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(engine::LogLevel level) const
    {
        return static_cast<int>(std::count_if(
            _lines.begin(), _lines.end(), [&](const auto& line) { return line.first == level; }));
    }

    // Whether a line of the level holds the fragment.
    bool Has(engine::LogLevel level, const std::string& fragment) const
    {
        return std::any_of(_lines.begin(), _lines.end(),
                           [&](const auto& line) {
                               return line.first == level &&
                                      line.second.find(fragment) != std::string::npos;
                           });
    }

private:
    engine::EventToken _token;
    std::vector<std::pair<engine::LogLevel, std::string>> _lines;
};

// The ids of the links of an expanded text, in order, as the renderer lists them.
inline std::vector<std::string> LinkIdsOf(const std::string& expanded)
{
    constexpr std::string_view OPEN = "<link=\"";
    std::vector<std::string> ids;
    for (std::size_t at = expanded.find(OPEN); at != std::string::npos;
         at = expanded.find(OPEN, at + 1))
    {
        const std::size_t start = at + OPEN.size();
        const std::size_t end = expanded.find('"', start);
        if (end == std::string::npos)
        {
            break;
        }
        ids.push_back(expanded.substr(start, end - start));
    }
    return ids;
}

// The text with every rich-text tag removed, which leaves the words a player reads.
inline std::string WithoutTags(const std::string& text)
{
    std::string words;
    bool inTag = false;
    for (char c : text)
    {
        if (c == '<')
        {
            inTag = true;
        }
        else if (c == '>')
        {
            inTag = false;
        }
        else if (!inTag)
        {
            words += c;
        }
    }
    return words;
}

inline const TextClass& ClassNamed(std::string_view name)
{
    for (const TextClass& textClass : StringResource::Classes())
    {
        if (textClass.name == name)
        {
            return textClass;
        }
    }
    ADD_FAILURE() << "no text class " << name;
    return StringResource::Classes().front();
}

} // namespace game::texttest
