#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child to any tile that is used up, not only its own.
class WhenDepleted final : public TriggerEffect
{
public:
    WhenDepleted();
    explicit WhenDepleted(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenDepleted() override;

    void OnDepleted(Provider* context, game::Tile* tile) override;
};

} // namespace game
