#include "effects/items/board/EmptyDungeonDeck.h"

#include "core/GlobalProvider.h"
#include "effects/items/board/BoardActionSupport.h"
#include "model/DungeonState.h"
#include "rules/ProcessorPipeline.h"

namespace game
{

EmptyDungeonDeck::EmptyDungeonDeck() = default;

EmptyDungeonDeck::~EmptyDungeonDeck() = default;

void EmptyDungeonDeck::Apply()
{
    DungeonState* dungeon = boardactions::DungeonOf(GetTile());
    if (dungeon == nullptr)
    {
        return;
    }
    Effect::NotifyOnBeforeDeckEmptied(&GlobalProvider::Provider());
    dungeon->DungeonDeck.Empty();
    // The dungeon-end rule listens for removals: with the deck gone, the board may hold the last
    // monster, or none.
    ProcessorPipeline::Instance().OnTileRemovedFromBoard();
}

} // namespace game
