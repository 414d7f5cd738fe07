#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// While it lies on the board, no replaceable, active ability of the belt can be used.
class CurseOfSilence final : public Effect
{
public:
    CurseOfSilence();
    ~CurseOfSilence() override;

    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
};

} // namespace game
