#pragma once

#include "model/Effect.h"

namespace game
{

// A monster's special: shortly after the monster dies, two random cards for the hero's class
// are conjured into the dungeon deck from where it stood, one after the other; none once the
// dungeon is complete.
class TrashGolem final : public Effect
{
public:
    static constexpr int CARDS_LEFT_BEHIND = 2;
    static constexpr float FIRST_DELAY_SECONDS = 0.5f;
    static constexpr float DELAY_STEP_SECONDS = 0.3f;

    TrashGolem();
    ~TrashGolem() override;
};

} // namespace game
