#include "tasks/AnimateCardsFlyingFromAtoBTask.h"

#include "audio/Sounds.h"
#include "core/EngineHost.h"
#include "engine/Log.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "presenters/FlightPresenter.h"
#include "tasks/TaskRoutines.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace game
{
namespace
{

std::string Height(float y)
{
    std::ostringstream text;
    text << y;
    return text.str();
}

std::weak_ptr<bool> Fly(Tile& tile, const engine::SceneObject* start,
                        const engine::SceneObject* destination, std::shared_ptr<bool> departed)
{
    auto flying = std::make_shared<bool>(true);
    std::weak_ptr<bool> stillFlying = flying;
    FlightPresenter::Get().FlyCard(tile, start, destination,
                                   [departed = std::move(departed), flying]
                                   { *departed = *flying; });
    return stillFlying;
}

// What every card does as it leaves: its view, the log line and the sound.
void Launch(Tile& tile, const engine::SceneObject* start, const engine::SceneObject* destination)
{
    BoardPresenter::Get().CreateTileView(tile);
    const FlightPresenter& flights = FlightPresenter::Get();
    const float from = start != nullptr ? flights.WorldPointOf(*start).y : 0.0f;
    const float to = destination != nullptr ? flights.WorldPointOf(*destination).y : from;
    engine::Log::Info("moving from " + Height(from) + " to " + Height(to));
    Sounds::PlaySound(Sounds::TILE_ADD_TO_DECK);
}

// The cards of one call flown without a routine, each landing sending the next: with no engine
// to host the routine (the logic checks run without one) the order is the same.
struct Chain
{
    std::vector<std::shared_ptr<Tile>> tiles;
    const engine::SceneObject* start = nullptr;
    const engine::SceneObject* destination = nullptr;
    std::size_t count = 0;
    std::size_t next = 0;
    AnimateCardsFlyingFromAtoBTask::FinishAction finishAction;
    std::shared_ptr<Task> task;
};

void FlyNext(const std::shared_ptr<Chain>& chain)
{
    while (chain->next < chain->count)
    {
        const std::shared_ptr<Tile> tile = chain->tiles[chain->next++];
        if (tile == nullptr)
        {
            continue;
        }
        Launch(*tile, chain->start, chain->destination);
        FlightPresenter::Get().FlyCard(*tile, chain->start, chain->destination,
                                       [chain, tile]
                                       {
                                           if (chain->finishAction)
                                           {
                                               chain->finishAction(tile);
                                           }
                                           FlyNext(chain);
                                       });
        return;
    }
    TaskRoutines::Complete(chain->task);
}

} // namespace

AnimateCardsFlyingFromAtoBTask::AnimateCardsFlyingFromAtoBTask(
    std::vector<std::shared_ptr<Tile>> tiles, const engine::SceneObject* startObject,
    const engine::SceneObject* destinationObject, int quantity, FinishAction finishAction)
    : _tiles(std::move(tiles)), _startObject(startObject), _destinationObject(destinationObject),
      _quantity(quantity), _finishAction(std::move(finishAction))
{
}

void AnimateCardsFlyingFromAtoBTask::Play()
{
    Execute(_tiles, _startObject, _destinationObject, _quantity, _finishAction, this);
}

void AnimateCardsFlyingFromAtoBTask::Execute(const std::vector<std::shared_ptr<Tile>>& tiles,
                                             const engine::SceneObject* startObject,
                                             const engine::SceneObject* destinationObject,
                                             int quantity, const FinishAction& finishAction,
                                             Task* task)
{
    std::shared_ptr<Task> owner = task != nullptr ? task->shared_from_this() : nullptr;
    if (!EngineHost::IsInstalled())
    {
        auto chain = std::make_shared<Chain>();
        chain->tiles = tiles;
        chain->start = startObject;
        chain->destination = destinationObject;
        chain->count =
            std::min<std::size_t>(static_cast<std::size_t>(std::max(quantity, 0)), tiles.size());
        chain->finishAction = finishAction;
        chain->task = std::move(owner);
        FlyNext(chain);
        return;
    }
    TaskRoutines::StartOnSharedHost(StartExecute(tiles, startObject, destinationObject, quantity,
                                                 finishAction, std::move(owner)));
}

engine::Routine AnimateCardsFlyingFromAtoBTask::StartExecute(
    std::vector<std::shared_ptr<Tile>> tiles, const engine::SceneObject* startObject,
    const engine::SceneObject* destinationObject, int quantity, FinishAction finishAction,
    std::shared_ptr<Task> task)
{
    // More cards than tiles would read past the list.
    const std::size_t count =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(quantity, 0)), tiles.size());
    for (std::size_t i = 0; i < count; ++i)
    {
        const std::shared_ptr<Tile> tile = tiles[i];
        if (tile == nullptr)
        {
            continue;
        }
        Launch(*tile, startObject, destinationObject);
        const std::shared_ptr<bool> departed = std::make_shared<bool>(false);
        const std::weak_ptr<bool> stillFlying =
            Fly(*tile, startObject, destinationObject, departed);
        // The next card may leave while this one is still on its way; a flight dropped with
        // its scene lets the routine end as well.
        co_await engine::WaitUntil([&departed, &stillFlying]
                                   { return *departed || stillFlying.expired(); });
        if (!*departed)
        {
            co_return;
        }
        if (finishAction)
        {
            finishAction(tile);
        }
    }
    TaskRoutines::Complete(task);
}

} // namespace game
