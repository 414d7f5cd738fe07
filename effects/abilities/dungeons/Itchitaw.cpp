#include "effects/abilities/dungeons/Itchitaw.h"

#include "core/GlobalProvider.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"

#include <algorithm>
#include <utility>

namespace game
{

Itchitaw::Itchitaw()
{
    DungeonStartedAction = []
    {
        DungeonState* dungeon = CurrentRun::Dungeon();
        if (dungeon == nullptr)
        {
            return;
        }
        auto storm = Catalogue::Get().TileById(PERFECT_STORM, &GlobalProvider::Provider());
        if (storm == nullptr)
        {
            return;
        }
        // A deck thinned below ten cards gets the storm at its bottom instead.
        const int index = std::min(STORM_INDEX, dungeon->DungeonDeck.TotalCount());
        dungeon->DungeonDeck.InsertCard(index, std::move(storm));
    };
}

Itchitaw::~Itchitaw() = default;

} // namespace game
