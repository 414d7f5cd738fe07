#include "tasks/AnimateCardsFlyingFromAtoBTask.h"

#include "audio/Sounds.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "presenters/FlightPresenter.h"

#include <algorithm>
#include <utility>

namespace game
{
namespace
{

struct Flight
{
    std::vector<std::shared_ptr<Tile>> tiles;
    const engine::SceneObject* start;
    const engine::SceneObject* destination;
    std::size_t quantity;
    AnimateCardsFlyingFromAtoBTask::FinishAction finishAction;
    std::shared_ptr<Task> task;
};

void FlyFrom(const std::shared_ptr<Flight>& flight, std::size_t index)
{
    if (index >= flight->quantity)
    {
        if (flight->task != nullptr)
        {
            flight->task->NotifyCompletion();
        }
        return;
    }
    const std::shared_ptr<Tile> tile = flight->tiles[index];
    if (tile == nullptr)
    {
        FlyFrom(flight, index + 1);
        return;
    }
    BoardPresenter::Get().CreateTileView(*tile);
    Sounds::PlaySound(Sounds::TILE_ADD_TO_DECK);
    FlightPresenter::Get().FlyCard(*tile, flight->start, flight->destination,
                                   [flight, tile, index]
                                   {
                                       if (flight->finishAction)
                                       {
                                           flight->finishAction(tile);
                                       }
                                       FlyFrom(flight, index + 1);
                                   });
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
    // More cards than tiles would read past the list.
    const std::size_t count =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(quantity, 0)), tiles.size());
    auto flight =
        std::make_shared<Flight>(Flight{tiles, startObject, destinationObject, count, finishAction,
                                        task != nullptr ? task->shared_from_this() : nullptr});
    FlyFrom(flight, 0);
}

} // namespace game
