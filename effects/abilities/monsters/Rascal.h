#pragma once

#include "engine/Routine.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// A monster's special: shortly after the monster dies, a "PirateLockbox" grows where it stood
// and is shuffled into the dungeon deck below its top card; nothing comes once the dungeon is
// complete.
class Rascal final : public Effect
{
public:
    static constexpr const char* LEFT_BEHIND_ID = "PirateLockbox";
    static constexpr float DELAY_SECONDS = 0.5f;

    Rascal();
    ~Rascal() override;

private:
    static engine::Routine LeaveLockbox(std::shared_ptr<Monster> monster);
};

} // namespace game
