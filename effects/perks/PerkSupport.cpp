#include "effects/perks/PerkSupport.h"

#include "effects/abilities/AbilitySupport.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "presenters/ActionViews.h"
#include "rules/TileUtil.h"

namespace game::perks
{
namespace
{

int CountSelected(const Effect& effect, bool meleeOnly)
{
    const Belt* belt = BeltOf(effect);
    if (belt == nullptr)
    {
        return 0;
    }
    int count = 0;
    for (const auto& tile : belt->SafeActiveTiles())
    {
        const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
        if (item == nullptr)
        {
            continue;
        }
        if (meleeOnly ? item->ItemType == ItemType::Attack : TileUtil::IsWeapon(item))
        {
            ++count;
        }
    }
    return count;
}

} // namespace

DungeonState* DungeonOf(const Effect& effect)
{
    return abilities::DungeonOf(effect.GetTile());
}

Hero* HeroOf(const Effect& effect)
{
    return abilities::HeroOf(effect.GetTile());
}

Belt* BeltOf(const Effect& effect)
{
    return abilities::BeltOf(effect.GetTile());
}

Board* BoardOf(const Effect& effect)
{
    return abilities::BoardOf(effect.GetTile());
}

Monster* BattleMonsterOf(const Effect& effect)
{
    return abilities::BattleMonsterOf(effect.GetTile());
}

int SelectedWeapons(const Effect& effect)
{
    return CountSelected(effect, false);
}

int SelectedMeleeWeapons(const Effect& effect)
{
    return CountSelected(effect, true);
}

int MonstersOnBoard(const Effect& effect)
{
    const Board* board = BoardOf(effect);
    return board != nullptr ? static_cast<int>(board->AllMonsters().size()) : 0;
}

void SyncHero(const Effect& effect)
{
    if (Hero* hero = HeroOf(effect))
    {
        hero->RequestSync();
    }
}

void PlaySound(const std::string& sound)
{
    ActionViews::Get().PlaySound(sound);
}

} // namespace game::perks
