#include "audio/Sounds.h"
#include "core/Stat.h"
#include "core/View.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "model/Hero.h"
#include "model/ProviderShortcuts.h"
#include "model/Tile.h"
#include "model/Unit.h"
#include "model/buffs/Regenerate.h"
#include "presenters/ActionViews.h"
#include "tasks/HealTask.h"
#include "text/strings/Buffs.h"

namespace game
{

Regenerate::Regenerate()
{
    Id = "Regenerate";
    IsStackable = false;
    IsBuff = true;
    Name = StringResource::Buffs::REGENERATE;
    Description = StringResource::Buffs::REGENERATE_DESCRIPTION;
    SetLevel(99);
}

void Regenerate::Attach(Unit* unit)
{
    Buff::Attach(unit);
    if (unit == nullptr || unit->View() == nullptr)
    {
        return;
    }
    ActionViews& views = ActionViews::Get();
    views.ShowFxOnUnit(unit, EffectsAssets::Regenerate);
    views.PlaySound(Sounds::COMBAT_SPELL_HOLY_BUFF);
}

void Regenerate::AfterHeal(int /*amount*/)
{
    const auto keepAlive = weak_from_this().lock();
    Unit* unit = GetUnit();
    const Stat* hp = unit != nullptr ? unit->GetHp() : nullptr;
    if (hp != nullptr && hp->IsMax())
    {
        Remove();
        if (unit->View() != nullptr)
        {
            unit->View()->Sync();
        }
    }
}

void Regenerate::OnTileAddedToBoard(Tile* tile)
{
    const Hero* hero = ProviderHero(tile != nullptr ? tile->Provider : nullptr);
    if (hero != nullptr && hero->GetHp() != nullptr && hero->GetHp()->IsMax())
    {
        return;
    }
    HealTask::Execute(GetUnit(), HEAL_PER_TILE, tile, Sounds::COMBAT_HEAL);
}

} // namespace game
