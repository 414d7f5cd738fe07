#pragma once

#include <string>

namespace game
{

// A reward offered after a journey dungeon; the run save keeps Id, IconPath and IsCompleted.
class Reward
{
public:
    virtual ~Reward() = default;

    std::string Id;
    std::string IconPath;
    bool IsCompleted = false;
};

} // namespace game
