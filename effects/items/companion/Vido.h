#pragma once

#include "model/Effect.h"

#include <string>
#include <vector>

namespace game
{

// The hunter's companion's own effect: at each new level it offers a draft of three pet
// abilities, and the chosen one joins the companion's belt.
class Vido final : public Effect
{
public:
    Vido();
    ~Vido() override;

    void OnLevelUp() override;
    std::string Description() const override;

    // Opens the draft of the first three ids for this companion.
    void DraftNewPetCard(const std::vector<std::string>& ids);

    // The offer of each new level, indexed by level; the other levels offer nothing.
    static std::vector<std::string> PetCardsForLevel(int level);
};

} // namespace game
