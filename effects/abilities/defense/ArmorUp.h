#pragma once

#include "model/Effect.h"

namespace game
{

// Every belt item that gives block right now is repaired in full and gives two more for good.
class ArmorUp final : public Effect
{
public:
    ArmorUp();
    ~ArmorUp() override;

    void Apply() override;

    static constexpr int INCREASE_ARMOR_AMOUNT = 2;
};

} // namespace game
