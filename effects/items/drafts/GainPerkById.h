#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Gives the run's hero the perk of the id. The dungeon's hero is left as it is: the perk joins
// it from the next dungeon on.
class GainPerkById final : public Effect
{
public:
    GainPerkById();
    explicit GainPerkById(std::string id);
    ~GainPerkById() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    std::string PerkId;
};

} // namespace game
