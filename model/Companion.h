#pragma once

#include "model/BeltCarrier.h"
#include "model/Minion.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{

class Belt;

// The hunter's companion: a minion that grows in levels and carries a belt of its own, shown in
// place of the hero's belt while it is selected. The belt is shared with the companion's
// fighting copy, which takes it over for the battle and hands it back when it returns to the
// slot.
class Companion final : public Minion, public BeltCarrier
{
public:
    // The last level with a skin and a pet-ability draft; levels never go past it.
    static constexpr int MAX_LEVEL = 3;

    Companion();
    ~Companion() override;

    void Describe(engine::ObjectMapper& mapper);
    bool IsCompanion() const override { return true; }
    // Made empty on first use when the companion was never given one.
    game::Belt& OwnBelt() override;

    // Raises the level by one with its fanfare, its effects' OnLevelUp, the level's skin and
    // the announcement. At the last level nothing happens, and the answer is false.
    bool LevelUp();

    int Level = 0;
    int CurrentXp = 0;
    int XpToLevelUp = 0;
    std::shared_ptr<game::Belt> Belt;
    std::vector<std::string> Skins;
};

} // namespace game
