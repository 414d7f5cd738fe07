#pragma once

#include "effects/items/block/AddBlock.h"

#include <string>

namespace game
{

// Heals the hero each time the cuirass loses durability.
class SunlightCuirass final : public AddBlock
{
public:
    SunlightCuirass();
    ~SunlightCuirass() override;

    static constexpr int ARMOR_AMOUNT = 2;
    static constexpr int HEAL_AMOUNT = 2;

    int BlockAdded() const override;
    void OnExhausted() override;
};

} // namespace game
