#include "model/buffs/Bleed.h"

#include "audio/Sounds.h"
#include "core/View.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "model/Unit.h"
#include "model/ViewSync.h"
#include "presenters/ActionViews.h"
#include "text/strings/Buffs.h"

namespace game
{

Bleed::Bleed()
{
    Id = "Bleed";
    Name = StringResource::Buffs::BLEED;
    Description = StringResource::Buffs::BLEED_DESCRIPTION;
    Sprite = AbilityAssetLoader::BLEED;
}

void Bleed::AfterBattleRound()
{
    Unit* unit = GetUnit();
    if (unit != nullptr && unit->CurrentHp() == 0)
    {
        return;
    }
    SetLevel(Level() + 1);
    if (unit != nullptr && unit->View() != nullptr)
    {
        unit->View()->Sync();
    }
    if (GetView() != nullptr)
    {
        ActionViews& views = ActionViews::Get();
        views.PlaySound(Sounds::IMPACT_BLEED_INCREASES);
        views.ShowFxOnBuff(*this, EffectsAssets::AttackUp);
        SyncViewOf(*this);
    }
}

} // namespace game
