#pragma once

#include "effects/base/triggers/WhenEnterBattle.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Keeps a tile out of battles: it cannot be selected while one is on, and one that was
// selected is put away when a battle begins.
class CantUseInBattle final : public WhenEnterBattle
{
public:
    CantUseInBattle();
    ~CantUseInBattle() override;

    void OnTileAttached() override;
    void OnBattleBegin() override;
    void OnBattleEnd() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;

private:
    static constexpr float SYNC_DELAY_SECONDS = 0.1f;
};

} // namespace game
