#pragma once

#include "model/Effect.h"

namespace game
{

// Keeps the narrator's voice lines quiet for a second, so a tile that changes the priest's form
// as it is taken is not talked over.
class SilenceVelkin1Second final : public Effect
{
public:
    SilenceVelkin1Second();
    ~SilenceVelkin1Second() override;

    void Apply() override;

private:
    static constexpr float SILENCE_SECONDS = 1.0f;
};

} // namespace game
