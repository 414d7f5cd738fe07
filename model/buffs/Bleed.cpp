#include "model/buffs/Bleed.h"

#include "core/View.h"
#include "core/assets/loaders/AbilityAssetLoader.h"
#include "model/Unit.h"
#include "model/ViewSync.h"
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
    // TODO: the bleed-increase sound and visual effect play over the icon once views exist.
    SyncViewOf(*this);
}

} // namespace game
