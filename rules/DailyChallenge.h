#pragma once

#include <string>

namespace game
{

// The base of the run modifiers (the daily challenges and the custom run).
class DailyChallenge
{
public:
    virtual ~DailyChallenge() = default;

    std::string Name;
    std::string Description;
    bool UseBossMode = false;
    bool SupportsBossMode = false;
};

} // namespace game
