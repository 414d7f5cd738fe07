#include "audio/Sounds.h"
#include "core/View.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "model/Effect.h"
#include "model/Unit.h"
#include "model/ViewSync.h"
#include "model/buffs/Poison.h"
#include "presenters/ActionViews.h"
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
    Sprite = CoreUiAssetsLoader::ICON_POISON;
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
    Unit* unit = GetUnit();
    Sounds::PlaySound(Sounds::IMPACT_POISON_DOT);
    DealDamageTask::Execute(unit, nullptr, GetDamageAmount(), true, DamageType::Poison, true);
    ActionViews::Get().ShowFxOnUnit(unit, EffectsAssets::POISON);
}

int Poison::GetDamageAmount() const
{
    return Effect::OverallAdjustPoisonDamage(BASE_DAMAGE * (Level() + 1), GetUnit());
}

} // namespace game
