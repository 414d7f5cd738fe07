#pragma once

#include "model/Effect.h"

namespace game
{

// Each time the eyepatch itself lands on the board, every ability of its column becomes two gold
// cheaper for good.
class MysticEyepatch final : public Effect
{
public:
    MysticEyepatch();
    ~MysticEyepatch() override;

    static constexpr int COST_REDUCTION = 2;
};

} // namespace game
