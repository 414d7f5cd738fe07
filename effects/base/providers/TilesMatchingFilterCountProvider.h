#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/TileFilter.h"

#include <memory>

namespace game
{

// The board tiles that pass a filter; 0 during no dungeon.
class TilesMatchingFilterCountProvider final : public IProvidesValue<int>
{
public:
    TilesMatchingFilterCountProvider();
    explicit TilesMatchingFilterCountProvider(std::shared_ptr<TileFilter> filter);
    ~TilesMatchingFilterCountProvider() override;

    void Describe(engine::ObjectMapper& mapper);
    int Value() const override;

    std::shared_ptr<TileFilter> Filter;
};

} // namespace game
