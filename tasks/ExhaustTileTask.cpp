#include "tasks/ExhaustTileTask.h"

#include "core/ActionTask.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Item.h"
#include "model/Tile.h"
#include "model/ViewSync.h"
#include "rules/BeltManager.h"
#include "tasks/RemoveTileInBeltTask.h"

#include <memory>
#include <vector>

namespace game
{
namespace
{

void QueueDepletion(const std::shared_ptr<Tile>& tile)
{
    auto depleted = std::make_shared<ActionTask>(
        [tile] { Effect::NotifyDepleted(tile->Provider, tile.get()); });
    depleted->SetChannel(Timeline::MAIN_CHANNEL);
    Timeline::Instance().QueueAction(depleted);
}

std::shared_ptr<Task> Removal(Belt* belt, const Tile& tile, const std::string& channel)
{
    auto removal = std::make_shared<RemoveTileInBeltTask>(belt, &tile);
    removal->SetChannel(channel.empty() ? std::string(Timeline::MAIN_CHANNEL) : channel);
    return removal;
}

void SyncBeltAndBoardViews(Belt* belt)
{
    // By the time the re-sync comes up the belt may have gone with its dungeon or companion;
    // only a belt still in play is read.
    const DungeonState* current = CurrentRun::Dungeon();
    const bool isInPlay =
        belt != nullptr && current != nullptr &&
        (belt == current->Belt.get() || belt == BeltManager::Instance().CurrentBelt());
    if (isInPlay)
    {
        for (const auto& tile : belt->SafeNonNullTiles())
        {
            SyncViewOf(*tile);
        }
    }
    if (current != nullptr && current->Board != nullptr)
    {
        for (const auto& tile : current->Board->SafeNonNullTiles())
        {
            SyncViewOf(*tile);
        }
    }
}

} // namespace

ExhaustTileTask::ExhaustTileTask(std::shared_ptr<Tile> tile, Belt* belt, std::string channel)
    : _tile(std::move(tile)), _belt(belt), _channel(std::move(channel))
{
}

void ExhaustTileTask::Play()
{
    Execute(_tile.get(), _belt, _channel);
    NotifyCompletion();
}

void ExhaustTileTask::Execute(Tile* tile, Belt* belt, const std::string& channel)
{
    if (tile == nullptr)
    {
        return;
    }
    const std::shared_ptr<Tile> held = tile->shared_from_this();
    const std::vector<std::shared_ptr<Effect>> effects = tile->EffectsReadOnly();
    for (const auto& effect : effects)
    {
        effect->OnExhausted();
    }
    Timeline& timeline = Timeline::Instance();
    if (Item* item = tile->AsItem(); item != nullptr && item->Durability != nullptr)
    {
        item->Durability->Update(-item->DurabilityUsed());
        if (item->Durability->Current() == 0)
        {
            QueueDepletion(held);
            // Ahead of everything waiting on the channel: the spent item leaves the belt as
            // soon as the running task is done.
            timeline.InsertAction(Removal(belt, *tile, channel), 0);
        }
    }
    else if (Ability* ability = tile->AsAbility();
             ability != nullptr && ability->Durability != nullptr)
    {
        ability->Durability->Update(-1);
        if (ability->Durability->Current() == 0)
        {
            QueueDepletion(held);
            timeline.QueueAction(Removal(belt, *tile, channel));
        }
    }
    auto resync = std::make_shared<ActionTask>([belt] { SyncBeltAndBoardViews(belt); });
    resync->SetChannel(Timeline::MAIN_CHANNEL);
    timeline.QueueAction(resync);
}

} // namespace game
