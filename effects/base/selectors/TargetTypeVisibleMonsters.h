#pragma once

#include "effects/base/selectors/TargetTypeAoe.h"

namespace game
{

// Lists every monster on its tile's board, targetable or not, in cell order, as TargetTypeAoe
// does.
class TargetTypeVisibleMonsters final : public TargetTypeAoe
{
public:
    TargetTypeVisibleMonsters();
    ~TargetTypeVisibleMonsters() override;
};

} // namespace game
