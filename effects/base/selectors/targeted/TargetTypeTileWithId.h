#pragma once

#include "effects/base/TargetedEffect.h"
#include "effects/base/selectors/RefusingSelector.h"

#include <string>

namespace game
{

// Lists the tiles of one id on the board, in cell order; its card shows at once whether it can
// be activated. The file keeps the name run saves know the selector by
// ("TargetedEffect.TargetTypeTileWithId").
class TargetedEffect::TargetTypeSpecificTileType final : public RefusingSelector
{
public:
    TargetTypeSpecificTileType();
    explicit TargetTypeSpecificTileType(std::string tileId);
    ~TargetTypeSpecificTileType() override;

    void Describe(engine::ObjectMapper& mapper);
    TileList ValidTargets() const override;

    std::string TileId;
};

} // namespace game
