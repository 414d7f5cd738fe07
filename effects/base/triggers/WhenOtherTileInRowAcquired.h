#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child when another tile of its own tile's board row is acquired; tombstones never
// count, nor a poison pool taken next to another poison pool.
class WhenOtherTileInRowAcquired final : public TriggerEffect
{
public:
    WhenOtherTileInRowAcquired();
    explicit WhenOtherTileInRowAcquired(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenOtherTileInRowAcquired() override;

    void OnOtherTileAcquired(game::Tile* tile) override;

    static constexpr const char* TOXIC_BLOOD = "ToxicBlood";
};

} // namespace game
