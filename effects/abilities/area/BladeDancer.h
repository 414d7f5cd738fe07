#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Counts the Stabs used while its tile is in the dungeon and hits every monster for that many.
class BladeDancer final : public Effect
{
public:
    BladeDancer();
    ~BladeDancer() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;
    void OnAbilityUsedAnywhere(Ability* ability) override;
    std::string PrimaryAttributeString() const override;

    static constexpr const char* STAB_ID = "Stab";

private:
    int _stabCount = 0;
};

} // namespace game
