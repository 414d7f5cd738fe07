#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child when a monster is spawned and the board then holds exactly six monsters.
class WhenOverwhelmed final : public TriggerEffect
{
public:
    WhenOverwhelmed();
    explicit WhenOverwhelmed(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenOverwhelmed() override;

    void OnTileSpawned(game::Tile* tile) override;

    static constexpr int OverwhelmedTrigger = 6;
};

} // namespace game
