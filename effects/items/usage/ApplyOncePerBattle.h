#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// One use per battle: the tile counts as used once it is used or stays selected through an
// exchange of blows, and becomes usable again when the next battle begins.
class ApplyOncePerBattle final : public Effect
{
public:
    ApplyOncePerBattle();
    ~ApplyOncePerBattle() override;

    void Describe(engine::ObjectMapper& mapper);
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    void OnBattleBegin() override;
    void OnBattleEnd() override;
    void Apply() override;
    void OnAfterAttackPhase() override;
    // Counts as used: the tile is put away and the battle can no longer be left by cancelling.
    void MarkUsed();

private:
    bool _isUsedInThisBattle = false;
};

} // namespace game
