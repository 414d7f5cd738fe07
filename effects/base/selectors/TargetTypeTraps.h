#pragma once

#include "model/Effect.h"

namespace game
{

// Lists the traps on the board, in cell order; with unarmedOnly only those whose trap effect has
// not been armed.
class TargetTypeTraps final : public Effect
{
public:
    TargetTypeTraps();
    explicit TargetTypeTraps(bool unarmedOnly);
    ~TargetTypeTraps() override;

    void Describe(engine::ObjectMapper& mapper);
    TileList ValidTargets() const override;

private:
    // A trap tile without a trap effect counts as armed: nothing says it waits to be set.
    static bool IsUnarmed(const game::Tile& trap);

    bool _unarmedOnly = false;
};

} // namespace game
