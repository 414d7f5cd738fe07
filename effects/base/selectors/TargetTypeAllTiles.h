#pragma once

#include "model/Effect.h"

namespace game
{

// Lists the tiles on its tile's board that can be targeted, or all of them with
// IncludeUntargetable, in cell order.
class TargetTypeAllTiles final : public Effect
{
public:
    TargetTypeAllTiles();
    explicit TargetTypeAllTiles(bool includeUntargetable);
    ~TargetTypeAllTiles() override;

    void Describe(engine::ObjectMapper& mapper);
    TileList ValidTargets() const override;

    bool IncludeUntargetable = false;
};

} // namespace game
