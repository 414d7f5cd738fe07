#pragma once

#include "model/Effect.h"
#include "model/TileFilter.h"

#include <memory>

namespace game
{

// A selector that lists one board cell chosen at random, with the run's generator, among those its
// filter accepts (empty cells are offered to the filter too). Every read filters and draws again;
// with no accepted cell, or no run, it lists nothing and draws nothing.
class ChooseRandom final : public Effect
{
public:
    ChooseRandom();
    explicit ChooseRandom(std::shared_ptr<TileFilter> filter);
    ~ChooseRandom() override;

    void Describe(engine::ObjectMapper& mapper);
    TileList ValidTargets() const override;

    std::shared_ptr<TileFilter> Filter;
};

} // namespace game
