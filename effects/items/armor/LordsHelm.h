#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// A helm that never breaks but costs a gold piece for every block; it needs gold to be worn.
class LordsHelm final : public Effect
{
public:
    LordsHelm();
    ~LordsHelm() override;

    void OnExhausted() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
};

} // namespace game
