#pragma once

#include "effects/base/TargetedEffect.h"
#include "effects/base/selectors/RefusingSelector.h"

#include <string>

namespace game
{

// Lists the tiles of one id on the board, in cell order; its card shows at once whether it can
// be activated.
class TargetedEffect::TargetTypeTileWithId final : public RefusingSelector
{
public:
    TargetTypeTileWithId();
    explicit TargetTypeTileWithId(std::string tileId);
    ~TargetTypeTileWithId() override;

    void Describe(engine::ObjectMapper& mapper);
    TileList ValidTargets() const override;

    std::string TileId;
};

} // namespace game
