#pragma once

#include "model/Effect.h"

namespace game
{

class Monster;

// Cardoso's rule, one of his specials: a battle begun while the hero holds Toxic Blood cuts his
// healing to nothing, until the last Toxic Blood has left the belt.
class Cardoso final : public Effect
{
public:
    static constexpr const char* TOXIC_BLOOD_ID = "ToxicBlood";
    static constexpr const char* HEALING_BUFF_ID = "ModifyHealing";
    static constexpr int HEALING_CUT = -99;

    Cardoso();
    ~Cardoso() override;

    void OnBattleBegin() override;
    void OnBattleEnd() override {}
    void OnOtherTileRemovedFromBelt(game::Tile* tile) override;

    void CleanupBuff();

private:
    Monster* OwnMonster() const;
};

} // namespace game
