#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Raises the attack of every minion waiting in the belt for good. A copy fighting at that
// moment is not in the belt and gains nothing.
class IncreaseMinionAttackOnUse final : public Effect
{
public:
    IncreaseMinionAttackOnUse();
    explicit IncreaseMinionAttackOnUse(int amount);
    ~IncreaseMinionAttackOnUse() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;
    using Effect::GetCantActivateReason;
    std::string PrimaryAttributeString() const override;

private:
    int _amount = 0;
};

} // namespace game
