#pragma once

#include "model/Effect.h"

namespace game
{

// Conjures back into the dungeon deck, in a random order, up to a number of the shots taken in
// this dungeon.
class Reload final : public Effect
{
public:
    Reload();
    explicit Reload(int shotsToShuffle);
    ~Reload() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    int ShotsToShuffle = 0;

    static constexpr float SPACING = 0.1f;
};

} // namespace game
