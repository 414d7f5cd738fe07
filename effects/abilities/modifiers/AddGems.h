#pragma once

#include "model/Effect.h"

namespace game
{

// Gems for the run after each dungeon, unless the run is already won.
class AddGems final : public Effect
{
public:
    AddGems();
    explicit AddGems(int amount);
    ~AddGems() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

private:
    int _gems = 0;
};

} // namespace game
