#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Fire damage that grows by one with every use. Spent by a use, it recharges once three
// replaceable abilities have been acquired while it sits in the belt.
class Disintegrate final : public Effect, public IRequiresTarget
{
public:
    Disintegrate();
    ~Disintegrate() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    using Effect::Apply;
    bool Apply(game::Tile* target) override;
    int GetRechargeCounter() const override;
    void OnClone() override;
    std::string PrimaryAttributeString() const override;
    std::string Description() const override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
    void OnOtherTileAcquired(game::Tile* tile) override;
    void Recharge() override;

    int Damage() const { return _damage; }

    static constexpr int ACQUIRE_TO_RECHARGE = 3;

private:
    bool _canUse = true;
    int _tilesAcquired = 0;
    int _damage = 2;
};

} // namespace game
