#include "effects/base/composites/Select.h"

#include "effects/base/ISetTarget.h"
#include "engine/json/ObjectMapping.h"
#include "model/Minion.h"
#include "model/Tile.h"
#include "model/Unit.h"
#include "rules/ActiveHeroManager.h"

#include <utility>

namespace game
{

Select::Select() = default;

Select::Select(std::shared_ptr<game::Effect> validTargetSelector)
    : ValidTargetSelector(std::move(validTargetSelector))
{
}

Select::~Select() = default;

void Select::Describe(engine::ObjectMapper& mapper)
{
    game::Effect::Describe(mapper);
    mapper.Field("ValidTargetSelector", ValidTargetSelector);
    mapper.Field("Effect", Effect);
}

std::shared_ptr<Select> Select::AndApply(std::shared_ptr<game::Effect> targetedEffect)
{
    Effect = std::move(targetedEffect);
    return std::static_pointer_cast<Select>(shared_from_this());
}

Unit* Select::UnitFor(game::Tile* listed, bool substituteCompanion)
{
    Unit* unit = listed->AsUnit();
    if (unit == nullptr || !substituteCompanion)
    {
        return unit;
    }
    const Minion* minion = listed->AsMinion();
    Unit* active = ActiveHeroManager::Instance().ActiveUnit;
    game::Tile* activeTile = active != nullptr ? active->AsTile() : nullptr;
    const Minion* activeMinion = activeTile != nullptr ? activeTile->AsMinion() : nullptr;
    if (minion != nullptr && minion->IsCompanion() && activeMinion != nullptr &&
        activeMinion->IsCompanion() && activeTile->Guid == listed->Guid)
    {
        return active;
    }
    return unit;
}

void Select::Apply()
{
    if (ValidTargetSelector == nullptr || Effect == nullptr)
    {
        return;
    }
    ValidTargetSelector->SetTile(GetTile());
    Effect->SetTile(GetTile());
    ValidTargetSelector->Apply();
    if (ValidTargetSelector->ValidTargets().empty() || ValidTargetSelector->ValidTargets().empty())
    {
        return;
    }
    for (const auto& listed : ValidTargetSelector->ValidTargets())
    {
        if (listed == nullptr)
        {
            continue;
        }
        if (IRequiresTarget* targeted = Effect->AsRequiresTarget())
        {
            Effect->SetTile(listed.get());
            targeted->Apply(listed.get());
            continue;
        }
        if (ISetTarget* setTarget = Effect->AsSetTarget())
        {
            if (Unit* unit = UnitFor(listed.get(), true))
            {
                setTarget->SetTarget(unit);
            }
        }
        Effect->Apply();
    }
}

bool Select::Apply(game::Tile* target)
{
    if (ValidTargetSelector == nullptr || Effect == nullptr)
    {
        return true;
    }
    ValidTargetSelector->SetTile(GetTile());
    Effect->SetTile(GetTile());
    ApplyWithTarget(ValidTargetSelector.get(), target);
    for (const auto& listed : ValidTargetSelector->ValidTargets())
    {
        if (listed == nullptr)
        {
            continue;
        }
        if (IRequiresTarget* targeted = Effect->AsRequiresTarget())
        {
            Effect->SetTile(GetTile());
            targeted->Apply(listed.get());
            continue;
        }
        if (ISetTarget* setTarget = Effect->AsSetTarget())
        {
            if (Unit* unit = UnitFor(listed.get(), false))
            {
                setTarget->SetTarget(unit);
            }
        }
        Effect->SetTile(GetTile());
        Effect->Apply();
    }
    return true;
}

} // namespace game
