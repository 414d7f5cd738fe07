#include "effects/items/recharge/UseAbilitiesToRecharge.h"

#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

namespace game
{

UseAbilitiesToRecharge::UseAbilitiesToRecharge() = default;

UseAbilitiesToRecharge::UseAbilitiesToRecharge(int target) : _counter(target) {}

UseAbilitiesToRecharge::~UseAbilitiesToRecharge() = default;

void UseAbilitiesToRecharge::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    _counter.Describe(mapper, "_isUsable", "_abilitiesToRecharge", "_usedAbilities");
}

bool UseAbilitiesToRecharge::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return _counter.isUsable;
}

int UseAbilitiesToRecharge::GetRechargeCounter() const
{
    return _counter.Badge();
}

void UseAbilitiesToRecharge::Recharge()
{
    _counter.Recharge(*this);
}

std::string UseAbilitiesToRecharge::GetCantActivateReason() const
{
    return _counter.isUsable ? std::string() : ReasonText();
}

void UseAbilitiesToRecharge::Apply()
{
    _counter.MakeUnusable(*this);
}

void UseAbilitiesToRecharge::Uncharge()
{
    _counter.count = 0;
    _counter.MakeUnusable(*this);
}

void UseAbilitiesToRecharge::OnAbilityUsed(Ability* ability)
{
    if (ability == nullptr || static_cast<game::Tile*>(ability) == GetTile())
    {
        return;
    }
    if (_counter.CountOne(*this, true))
    {
        actions::SyncTileView(GetTile());
    }
}

std::string UseAbilitiesToRecharge::ReasonText() const
{
    return StringResource::Format(StringResource::Errors::UseAbilitiesToRecharge, _counter.Remaining());
}

} // namespace game
