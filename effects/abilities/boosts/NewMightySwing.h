#pragma once

#include "model/Effect.h"

#include <string>

namespace game
{

// While a melee weapon is selected with it, adds to the hero's blow what the selected melee
// weapons add; the weapons count on their own as well.
class NewMightySwing final : public Effect
{
public:
    NewMightySwing();
    ~NewMightySwing() override;

    int DamageAmount() const override;
    std::string PrimaryAttributeString() const override;
    // The badge follows the weapons selected.
    void OnTileEquipped(game::Tile* equippedTile, bool isSelected) override;
    std::string Description() const override;

    // What the selected melee weapons' effects add; 0 outside a dungeon.
    int GetDamageAdded() const;

    static constexpr int ROUNDS_TO_RECHARGE = 6;
};

} // namespace game
