#include "effects/abilities/boosts/MightySwing.h"

#include "effects/items/ActionSupport.h"
#include "model/Tile.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

MightySwing::MightySwing() : AddAttack(BASE_DAMAGE) {}

MightySwing::MightySwing(int damage) : AddAttack(0)
{
    Value = actions::Constant(damage);
}

MightySwing::~MightySwing() = default;

int MightySwing::Bonus() const
{
    return actions::ValueOr(Value, 0);
}

int MightySwing::DamageAmount() const
{
    const game::Tile* tile = GetTile();
    return tile != nullptr && tile->IsConditionMet() ? Bonus() : 0;
}

std::string MightySwing::PrimaryAttributeString() const
{
    return "+" + std::to_string(Bonus());
}

std::string MightySwing::Description() const
{
    return StringResource::Format(StringResource::Abilities::ADD_ATTACK_WITH_WEAPON_DESCRIPTION,
                                  Bonus());
}

} // namespace game
