#include "effects/items/weapons/CrusaderClub.h"

#include "core/Stat.h"
#include "effects/items/weapons/WeaponSupport.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"

namespace game
{

CrusaderClub::CrusaderClub() = default;

CrusaderClub::~CrusaderClub() = default;

int CrusaderClub::DamageAmount() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Hero == nullptr || !weapons::IsInBelt(GetTile()))
    {
        return 0;
    }
    const Stat* hp = dungeon->Hero->GetHp();
    return hp != nullptr && hp->IsMax() ? BONUS_DAMAGE_AMOUNT : 0;
}

std::string CrusaderClub::Description() const
{
    return StringResource::Format(StringResource::Items::CRUSADER_STAFF_DESCRIPTION,
                                  BONUS_DAMAGE_AMOUNT);
}

} // namespace game
