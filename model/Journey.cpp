#include "model/Journey.h"

#include "model/SubDungeon.h"

namespace game
{

Journey::Journey() = default;

Journey::~Journey() = default;

SubDungeon* Journey::DungeonById(const std::string& id) const
{
    for (const auto& dungeon : Dungeons)
    {
        if (dungeon != nullptr && dungeon->Id == id)
        {
            return dungeon.get();
        }
    }
    return nullptr;
}

} // namespace game
