#pragma once

#include "model/Effect.h"

namespace game
{

// The toxic vault: its slimes' first attack also poisons, and every monster that arrives once
// the opening board is dealt poisons the hero.
class ToxicVault final : public Effect
{
public:
    static constexpr const char* SLIME = "Slime";
    static constexpr int SLIME_POISON = 1;

    ToxicVault();
    ~ToxicVault() override;

    // Runs at every battle start on freshly rebuilt attacks; an attack that already has more
    // than its own detail is left alone, so the poison is never added twice.
    void ModifyMonsterAttack(Provider* context, Monster* monster, Attack* attack) override;
    void OnAddedToDungeon(game::Tile* tile) override;
};

} // namespace game
