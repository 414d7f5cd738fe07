#pragma once

#include "model/Effect.h"

#include <memory>

namespace game
{

// Limits every random tile draw of the run to the tiles its filter passes.
class FilterRandomGeneratedTiles final : public Effect
{
public:
    FilterRandomGeneratedTiles();
    explicit FilterRandomGeneratedTiles(std::shared_ptr<TileFilter> filter);
    ~FilterRandomGeneratedTiles() override;

    void Describe(engine::ObjectMapper& mapper);
    std::shared_ptr<TileFilter> FilterRandomTiles() const override { return _filter; }

private:
    std::shared_ptr<TileFilter> _filter;
};

} // namespace game
