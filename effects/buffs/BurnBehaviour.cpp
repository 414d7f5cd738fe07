#include "audio/Sounds.h"
#include "core/View.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "model/Effect.h"
#include "model/Monster.h"
#include "model/Unit.h"
#include "model/ViewSync.h"
#include "model/buffs/Burn.h"
#include "presenters/ActionViews.h"
#include "tasks/DealDamageTask.h"
#include "text/strings/Buffs.h"

namespace game
{

Burn::Burn()
{
    Id = "Burn";
    Name = StringResource::Buffs::BURN;
    Description = StringResource::Buffs::BURN_DESCRIPTION;
    Sprite = CoreUiAssetsLoader::ICON_BURN;
}

Burn::Burn(int level) : Burn()
{
    SetLevel(level);
}

int Burn::LevelBonus() const
{
    const Unit* unit = GetUnit();
    return Effect::BurnBonus(unit != nullptr ? unit->GetProvider() : nullptr);
}

void Burn::OnMove(Tile* tile)
{
    const auto keepAlive = weak_from_this().lock();
    if (GetUnit() == nullptr && tile != nullptr && tile->AsMonster() != nullptr)
    {
        Attach(tile->AsMonster());
    }
    Sounds::PlaySound(Sounds::IMPACT_FIRE_DOT);
    if (GetUnit() != nullptr && GetUnit()->View() != nullptr)
    {
        ActionViews::Get().ShowFxOnUnit(GetUnit(), EffectsAssets::FIREBALL);
    }
    DealDamageTask::Execute(GetUnit(), nullptr, Level() + 1, true, DamageType::Fire, true);
    SetLevel(Level() - 1);
    if (Level() < 0)
    {
        Remove();
    }
    Unit* unit = GetUnit();
    if (unit != nullptr && unit->View() != nullptr && GetView() != nullptr)
    {
        unit->View()->Sync();
        SyncViewOf(*this);
    }
}

} // namespace game
