#include "tasks/RemoveTileInBeltTask.h"

#include "engine/Log.h"
#include "model/Belt.h"
#include "model/Effect.h"
#include "model/Tile.h"
#include "presenters/BeltPresenter.h"
#include "tasks/SelectTileInBeltTask.h"

#include <memory>
#include <vector>

namespace game
{

RemoveTileInBeltTask::RemoveTileInBeltTask(Belt* belt, int index) : _belt(belt), _index(index) {}

RemoveTileInBeltTask::RemoveTileInBeltTask(Belt* belt, const Tile* tile)
    : _belt(belt), _index(belt != nullptr ? belt->IndexOfTile(tile) : -1)
{
}

void RemoveTileInBeltTask::Play()
{
    Execute(_belt, _index);
    NotifyCompletion();
}

void RemoveTileInBeltTask::Execute(Belt* belt, int index)
{
    engine::Log::Info("entering removing tile");
    if (belt == nullptr || index < 0 || index >= Belt::SLOT_COUNT)
    {
        return;
    }
    const std::shared_ptr<Tile> tile = belt->TileAt(index);
    if (tile == nullptr)
    {
        engine::Log::Info("tried to remove tile, but was null");
        return;
    }
    SelectTileInBeltTask::Execute(tile.get(), belt, false);
    BeltPresenter::Get().RemoveFromSlot(*tile);
    belt->SetTileAt(index, nullptr);
    const std::vector<std::shared_ptr<Effect>> effects = tile->EffectsReadOnly();
    for (const auto& effect : effects)
    {
        effect->OnRemovedFromBelt();
    }
    Effect::NotifyOtherTileRemovedFromBelt(tile.get());
}

} // namespace game
