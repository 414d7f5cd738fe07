#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game
{

class SubDungeon;

// Builds every dungeon of the catalogue by id, fresh on every request.
class Dungeons
{
public:
    using Builder = std::function<std::unique_ptr<SubDungeon>()>;
    using BuilderLookup = std::function<Builder(const std::string& id)>;

    static constexpr const char* UNKNOWN_DUNGEON_MESSAGE = "NO SUB DUNGEON WITH THAT NAME ";

    // A new dungeon with its Id; an unknown id is logged and yields none.
    static std::unique_ptr<SubDungeon> SubDungeonById(const std::string& id);

    // Every dungeon of the catalogue, a new object each, in catalogue order (the tutorial
    // included).
    static std::vector<std::unique_ptr<SubDungeon>> GetAllSubDungeons();

    // The catalogue's builders unless another lookup is installed; empty restores them.
    static void SetBuilderLookup(BuilderLookup lookup);
};

} // namespace game
