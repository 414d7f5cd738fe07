#include "model/Journey.h"

#include "model/RunSaveFields.h"
#include "model/SubDungeon.h"

namespace game
{

Journey::Journey() = default;

Journey::~Journey() = default;

void Journey::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("Id", Id);
    if (mapper.Field("Dungeons", Dungeons) && mapper.IsReading())
    {
        RejectEmptyPlaces(Dungeons, "Dungeons");
    }
}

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
