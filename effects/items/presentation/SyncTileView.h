#pragma once

#include "model/Effect.h"

namespace game
{

// Re-draws its own tile's card.
class SyncTileView final : public Effect
{
public:
    SyncTileView();
    ~SyncTileView() override;

    void Apply() override;
};

} // namespace game
