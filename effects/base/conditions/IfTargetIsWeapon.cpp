#include "effects/base/conditions/IfTargetIsWeapon.h"

#include "model/Item.h"

#include <utility>

namespace game
{

IfTargetIsWeapon::IfTargetIsWeapon() = default;

IfTargetIsWeapon::IfTargetIsWeapon(std::shared_ptr<Effect> triggerEffect)
    : TriggerEffect(std::move(triggerEffect))
{
}

IfTargetIsWeapon::~IfTargetIsWeapon() = default;

bool IfTargetIsWeapon::IsWeapon(const game::Tile& target)
{
    const Item* item = target.AsItem();
    return item != nullptr &&
           (item->ItemType == ItemType::Attack || item->ItemType == ItemType::Ranged);
}

bool IfTargetIsWeapon::Apply(game::Tile* target)
{
    if (target == nullptr || !GiveChildTile() || !(IsWeapon(*target)))
    {
        return false;
    }
    ApplyWithTarget(OnTriggerEffect.get(), target);
    return true;
}

} // namespace game
