#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class ObjectMapper;
} // namespace engine

namespace game
{

class SubDungeon;

// A run's route: its dungeons in travel order, owned by the journey.
class Journey
{
public:
    static constexpr const char* STANDARD_ID = "Zozedirudu";

    Journey();
    ~Journey();

    // The first dungeon whose id is exactly id, or none.
    SubDungeon* DungeonById(const std::string& id) const;

    void Describe(engine::ObjectMapper& mapper);

    std::string Id;
    std::vector<std::unique_ptr<SubDungeon>> Dungeons;
};

} // namespace game
