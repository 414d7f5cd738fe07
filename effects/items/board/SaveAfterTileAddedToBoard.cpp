#include "effects/items/board/SaveAfterTileAddedToBoard.h"

#include "profile/SaveData.h"
#include "profile/Storage.h"

namespace game
{

SaveAfterTileAddedToBoard::SaveAfterTileAddedToBoard() = default;

SaveAfterTileAddedToBoard::~SaveAfterTileAddedToBoard() = default;

void SaveAfterTileAddedToBoard::OnAddedToDungeon(game::Tile* /*tile*/)
{
    // Before the profiles are loaded there is nothing to save, and making the storage here would
    // start an empty one.
    if (!Storage::HasInstance() || Storage::Instance().ActiveSave == nullptr)
    {
        return;
    }
    Storage::Instance().ActiveSave->Save(false);
}

} // namespace game
