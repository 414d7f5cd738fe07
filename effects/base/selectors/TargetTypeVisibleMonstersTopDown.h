#pragma once

#include "effects/base/selectors/TargetTypeAoe.h"

namespace game
{

// Lists every monster on its tile's board in cell order, as TargetTypeAoe does.
class TargetTypeVisibleMonstersTopDown final : public TargetTypeAoe
{
public:
    TargetTypeVisibleMonstersTopDown();
    ~TargetTypeVisibleMonstersTopDown() override;
};

} // namespace game
