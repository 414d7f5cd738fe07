#include "tasks/AnimateCardsFlyingFromAtoBTask.h"

#include "audio/Sounds.h"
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
    TaskRoutines::StartOnSharedHost(
        StartExecute(tiles, startObject, destinationObject, quantity, finishAction,
                     task != nullptr ? task->shared_from_this() : nullptr));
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
        BoardPresenter::Get().CreateTileView(*tile);
        const FlightPresenter& flights = FlightPresenter::Get();
        const float from = startObject != nullptr ? flights.WorldPointOf(*startObject).y : 0.0f;
        const float to =
            destinationObject != nullptr ? flights.WorldPointOf(*destinationObject).y : from;
        engine::Log::Info("moving from " + Height(from) + " to " + Height(to));
        Sounds::PlaySound(Sounds::TILE_ADD_TO_DECK);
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
