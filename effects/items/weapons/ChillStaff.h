#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// A kill with the staff selected brings an Icebolt into the belt, while the dungeon lasts.
class ChillStaff final : public Effect
{
public:
    ChillStaff();
    ~ChillStaff() override;

    static constexpr const char* REWARD_TILE_ID = "Icebolt";

    void OnAfterAttackPhase() override;
};

} // namespace game
