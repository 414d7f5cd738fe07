#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Worth the gold in the purse; taking one brings a twin, which brings none of its own.
class GildedSai final : public Effect
{
public:
    GildedSai();
    ~GildedSai() override;

    void OnThisTileAcquired() override;
    int DamageAmount() const override;
    std::string PrimaryAttributeString() const override;
};

} // namespace game
