#pragma once

#include "engine/Math.h"
#include "model/BuyableItem.h"
#include "model/PrimaryAttributeType.h"
#include "model/Tile.h"

#include <memory>
#include <string>

namespace game
{

class Stat;

// A spell or skill: a tile the player buys with gold from the board and carries in the belt.
class Ability : public Tile, public BuyableItem
{
public:
    Ability();
    ~Ability() override;

    Ability* AsAbility() override { return this; }
    void Describe(engine::ObjectMapper& mapper);

    void OnAcquired() override;
    // Gold covers the adjusted cost and no effect forbids taking it. Needs a dungeon.
    bool CanAcquire() const override;
    // Whatever the cause, the refusal reads as a lack of coins.
    std::string CantAcquireReason() const override;
    bool CanActivate() const override { return true; }

    int GetCost() const override;
    // The perks' base-cost rules first, then the board (whose monsters are asked twice), the
    // ability itself, the dungeon, the current journey dungeon, the run, the rest of the belt
    // and the perks; never below 0.
    int GetAdjustedGoldCost() const override;
    int GetGoldCost() const override { return Cost; }
    std::string GetName() const override { return Name; }
    std::string GetDescription() const override { return Tile::GetDescription(); }
    Tile* GetModel() override { return this; }

    bool IsPiercing() const;

    std::string Sprite;
    int Cost = 0;
    bool CanUseOutOfBattle = true;
    PrimaryAttributeType PrimaryAttribute = PrimaryAttributeType::None;
    std::unique_ptr<Stat> Durability;
    engine::Color SpriteColor;
    engine::Color BackgroundTint;
    bool IsAcquired = false;
};

} // namespace game
