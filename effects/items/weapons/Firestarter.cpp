#include "effects/items/weapons/Firestarter.h"

#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/buffs/Burn.h"
#include "presenters/ActionViews.h"

#include <memory>

namespace game
{

Firestarter::Firestarter() = default;

Firestarter::~Firestarter() = default;

void Firestarter::OnThisTileAcquired()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const game::Tile* staff = GetTile();
    if (staff == nullptr || dungeon == nullptr || dungeon->Board == nullptr ||
        dungeon->Board->IndexOfTile(staff) == -1)
    {
        return;
    }
    int burned = 0;
    for (const auto& tile : dungeon->Board->AdjacentTiles(staff))
    {
        Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
        if (monster == nullptr)
        {
            continue;
        }
        monster->ApplyBuff(std::make_shared<Burn>(BURN_LEVEL));
        ++burned;
        ActionViews::Get().ShowFxOnTile(*monster, EffectsAssets::FIREBALL);
    }
    if (burned > 0)
    {
        ActionViews::Get().PlaySound(Sounds::COMBAT_SPELL_FIRE);
    }
}

} // namespace game
