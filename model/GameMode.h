#pragma once

#include <string>

namespace game
{

// The mode a run is played in; the run save keeps only its Id.
class GameMode
{
public:
    virtual ~GameMode() = default;

    std::string Id;
    std::string Name;
};

// The standard run, also used by modifier and tutorial runs. A loaded run of this mode has its
// journey rebuilt from the dungeon ids.
class GameModeZozedirudu final : public GameMode
{
public:
    static constexpr const char* ID = "GameModeZozedirudu";

    GameModeZozedirudu();
};

class GameModeCampaign final : public GameMode
{
public:
    static constexpr const char* ID = "GameModeCampaign";

    GameModeCampaign();
};

} // namespace game
