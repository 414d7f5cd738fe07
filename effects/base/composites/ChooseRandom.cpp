#include "effects/base/composites/ChooseRandom.h"

#include "core/GlobalProvider.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/GameState.h"

#include <utility>

namespace game
{

ChooseRandom::ChooseRandom() = default;

ChooseRandom::ChooseRandom(std::shared_ptr<TileFilter> filter) : Filter(std::move(filter)) {}

ChooseRandom::~ChooseRandom() = default;

void ChooseRandom::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Filter", Filter);
}

Effect::TileList ChooseRandom::ValidTargets() const
{
    const Provider& global = GlobalProvider::Provider();
    const Board* board = global.GetBoard();
    GameState* meta = global.Meta();
    if (board == nullptr || Filter == nullptr || meta == nullptr)
    {
        return {};
    }
    TileList accepted;
    for (const auto& cell : board->SafeTiles())
    {
        if (Filter->Filter(cell.get()))
        {
            accepted.push_back(cell);
        }
    }
    if (accepted.empty())
    {
        return {};
    }
    const auto pick = static_cast<std::size_t>(meta->Rng.Next(static_cast<int>(accepted.size())));
    return TileList{accepted[pick]};
}

} // namespace game
