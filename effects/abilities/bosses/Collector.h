#pragma once

#include "model/Effect.h"

namespace game
{

// The Exile's rule, on its own effects: it hides behind the other monsters, and can be neither
// selected nor targeted until it is the last monster on the board.
class Collector final : public Effect
{
public:
    Collector();
    ~Collector() override;

    bool IsTargetable() const override;
    void OnTileSpawned(game::Tile* tile) override;

private:
    bool IsAlone() const;
};

} // namespace game
