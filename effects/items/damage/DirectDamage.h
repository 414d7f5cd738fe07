#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/providers/IProvidesValue.h"
#include "model/DamageType.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// Damage a tile deals to a monster without a blow of the hero: spells, shots, thrown items,
// traps. The amount passes through the modifiers of the belt's tiles (slot by slot), the perks
// and the source tile itself when it is not in the belt, then through the target's buffs, and is
// dealt at once with no attacker. Subclasses add their own bonus by overriding GetDirectDamage.
class DirectDamage : public Effect, public IRequiresTarget
{
public:
    DirectDamage();
    DirectDamage(int damage, bool isPiercing);
    DirectDamage(int damage, DamageType damageType, bool isPiercing);
    DirectDamage(std::shared_ptr<IProvidesValue<int>> damageAmount, bool isPiercing);
    ~DirectDamage() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    // False, with nothing done, for a target that is not a monster.
    bool Apply(game::Tile* target) override;
    using Effect::Apply;
    // The amount after the tile and perk modifiers, before the target's buffs. No target means
    // the card text: modifiers that look at the target see none. No clamp: a negative result is
    // passed on as it is.
    int GetDirectDamage(Monster* target) const override;
    bool IgnoresArmor() const override { return _isPiercing; }
    std::string PrimaryAttributeString() const override;

protected:
    std::shared_ptr<IProvidesValue<int>> _damageAmount;
    bool _isPiercing = false;
    DamageType _damageType = DamageType::None;
};

} // namespace game
