#include "model/buffs/Poison.h"

#include "audio/Sounds.h"
#include "core/View.h"
#include "effects/base/Effect.h"
#include "model/Unit.h"
#include "model/ViewSync.h"
#include "model/buffs/BuffIcons.h"
#include "tasks/DealDamageTask.h"
#include "text/Colors.h"
#include "text/strings/Buffs.h"

namespace game
{

Poison::Poison()
{
    Id = "Poison";
    Name = StringResource::Buffs::POISON;
    Description = StringResource::Buffs::POISON_DESCRIPTION;
    Sprite = BuffIcons::POISON;
    NumericRepresentationColor = Colors::Text::DarkBrownText;
}

Poison::Poison(int level) : Poison()
{
    SetLevel(level);
}

void Poison::AfterHeal(int amount)
{
    if (amount > 0)
    {
        Remove();
    }
}

void Poison::BeforeAttack()
{
    Unit* unit = GetUnit();
    if (unit != nullptr && unit->CurrentHp() == 0)
    {
        return;
    }
    Trigger();
    SetLevel(Level() - 1);
    RemoveIfNecessary();
    if (unit != nullptr && unit->View() != nullptr)
    {
        unit->View()->Sync();
    }
    SyncViewOf(*this);
}

void Poison::Trigger()
{
    // TODO: the poison visual effect shows at the unit's view once the dungeon views exist.
    Sounds::PlaySound(Sounds::IMPACT_POISON_DOT);
    DealDamageTask::Execute(GetUnit(), nullptr, GetDamageAmount(), true, DamageType::Poison, true);
}

int Poison::GetDamageAmount() const
{
    return Effect::OverallAdjustPoisonDamage(BASE_DAMAGE * (Level() + 1), GetUnit());
}

} // namespace game
