#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Hits every monster of the bottom row.
class Cleave final : public Effect
{
public:
    Cleave();
    ~Cleave() override;

    void Apply() override;
    std::string Description() const override;
    std::string PrimaryAttributeString() const override;

    static constexpr int DAMAGE_AMOUNT = 5;
};

} // namespace game
