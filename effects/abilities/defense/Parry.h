#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Block while a melee weapon is selected with its tile.
class Parry final : public Effect
{
public:
    Parry();
    ~Parry() override;

    int BlockAdded() const override;
    std::string PrimaryAttributeString() const override;
    std::string Description() const override;

    static constexpr int ARMOR = 6;
};

} // namespace game
