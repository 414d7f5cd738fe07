#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Usable from the first minion death of a battle until that battle ends.
class RattlebonesCuirass final : public Effect
{
public:
    RattlebonesCuirass();
    ~RattlebonesCuirass() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnBattleBegin() override;
    void OnMinionDied(Minion* minion) override;
    void OnBattleEnd() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
    // Locking the cuirass also takes it off.
    void SetCanUse(bool value);

    bool CanUse = false;
};

} // namespace game
