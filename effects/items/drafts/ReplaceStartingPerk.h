#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Puts a fresh perk of the id in the dungeon hero's first place, where the starting perk sits,
// whatever perk was there. Quietly: no sound, no animation.
class ReplaceStartingPerk final : public Effect
{
public:
    ReplaceStartingPerk();
    explicit ReplaceStartingPerk(std::string perkId);
    ~ReplaceStartingPerk() override;

    void Describe(engine::ObjectMapper& mapper);
    // Nothing happens for an id no perk builder knows.
    void Apply() override;

private:
    std::string _perkId;
};

} // namespace game
