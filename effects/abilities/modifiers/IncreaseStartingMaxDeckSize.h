#pragma once

#include "model/Effect.h"

namespace game
{

// Room for more cards in the hero's deck.
class IncreaseStartingMaxDeckSize final : public Effect
{
public:
    IncreaseStartingMaxDeckSize();
    explicit IncreaseStartingMaxDeckSize(int extraSlots);
    ~IncreaseStartingMaxDeckSize() override;

    void Describe(engine::ObjectMapper& mapper);
    int ModifyMaxDeckSize(int maxDeckSize) const override;

    int ExtraSlots = 0;
};

} // namespace game
