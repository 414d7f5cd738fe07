#include "effects/abilities/monsters/Stealth.h"

#include "effects/abilities/monsters/TraitSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"
#include "presenters/MonsterTraitViews.h"
#include "text/strings/Errors.h"

namespace game
{

Stealth::Stealth()
{
    OnGameResumeAction = [this] { OnCreated(); };
}

Stealth::~Stealth() = default;

void Stealth::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_isActive", _isActive);
}

void Stealth::OnCreated()
{
    if (_isActive && GetTile() != nullptr)
    {
        MonsterTraitViews::Get().AddStealthPulse(*GetTile());
    }
}

void Stealth::OnAfterMonsterAttackResolved(Attack* /*attack*/)
{
    _isActive = false;
    if (GetTile() != nullptr)
    {
        MonsterTraitViews::Get().RemoveStealthPulse(*GetTile());
    }
    // Targeted abilities in the belt may be usable now.
    traits::SyncBelt();
}

std::string Stealth::GetCantActivateReason() const
{
    return StringResource::Errors::STEALTH;
}

} // namespace game
