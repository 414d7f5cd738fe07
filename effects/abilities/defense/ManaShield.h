#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// Stores block from the printed cost of every ability acquired while it sits in the belt; one
// exchange fought with it selected spends the whole store.
class ManaShield final : public Effect
{
public:
    ManaShield();
    ~ManaShield() override;

    void Describe(engine::ObjectMapper& mapper);
    int BlockAdded() const override { return _counter; }
    std::string PrimaryAttributeString() const override;
    void OnAfterAttackPhase() override;
    bool CanThisTileActivate(game::Tile* tile) const override;
    using Effect::GetCantActivateReason;
    std::string GetCantActivateReason() const override;
    // The hero card's block follows the selection.
    void OnActivate() override;
    void OnDeactivate() override;
    void OnOtherTileAcquired(game::Tile* tile) override;

    int Charge() const { return _counter; }

    static constexpr int STARTING_CHARGE = 2;

private:
    int _counter = STARTING_CHARGE;
};

} // namespace game
