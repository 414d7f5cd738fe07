#pragma once

#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// Swaps the dungeon hero's first perk of one id for a fresh perk of another, in the same place
// of the list (the step of the priest's change of form). The old perk's rule processor stays
// until the next dungeon; the next dungeon copies the perks from the run's hero again.
class ReplacePerk final : public Effect
{
public:
    ReplacePerk();
    explicit ReplacePerk(std::string perkToReplace);
    ~ReplacePerk() override;

    void Describe(engine::ObjectMapper& mapper);
    std::shared_ptr<ReplacePerk> With(std::string perkIdToReplaceWith);
    // Nothing happens without the perk to replace, or for an id no perk builder knows.
    void Apply() override;

private:
    std::string _perkToReplace;
    std::string _perkIdToReplaceWith;
};

} // namespace game
