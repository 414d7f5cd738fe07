#pragma once

#include "model/Effect.h"

namespace game
{

// Fills every empty belt slot with a fresh Smite.
class HolyFury final : public Effect
{
public:
    HolyFury();
    ~HolyFury() override;

    void Apply() override;

    static constexpr const char* SMITE_ID = "Smite";
};

} // namespace game
