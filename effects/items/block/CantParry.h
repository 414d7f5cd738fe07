#pragma once

#include "model/Effect.h"

namespace game
{

// While its tile is selected (or as a perk), no parry can happen.
class CantParry final : public Effect
{
public:
    CantParry();
    ~CantParry() override;

    bool CanParry() const override;
};

} // namespace game
