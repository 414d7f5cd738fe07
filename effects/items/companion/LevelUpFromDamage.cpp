#include "effects/items/companion/LevelUpFromDamage.h"

#include "effects/items/companion/AddCompanionXp.h"
#include "effects/items/minions/MinionSupport.h"
#include "model/Companion.h"
#include "rules/ActiveHeroManager.h"

#include <algorithm>

namespace game
{

LevelUpFromDamage::LevelUpFromDamage() = default;

LevelUpFromDamage::~LevelUpFromDamage() = default;

void LevelUpFromDamage::OnDamageTaken(int amount)
{
    AddXp(amount);
}

void LevelUpFromDamage::AddXp(int amount)
{
    Companion* companion = minions::AsCompanion(GetTile());
    if (companion != nullptr &&
        static_cast<Unit*>(ActiveHeroManager::Instance().ActiveUnit) == companion)
    {
        AddCompanionXp::Apply(*companion, amount);
    }
}

void LevelUpFromDamage::OnDungeonStarted()
{
    SetNeedForLevel(0);
}

void LevelUpFromDamage::OnLevelUp()
{
    if (const Companion* companion = minions::AsCompanion(GetTile()))
    {
        SetNeedForLevel(companion->Level);
    }
}

void LevelUpFromDamage::OnThisTileAcquired()
{
    OnLevelUp();
}

void LevelUpFromDamage::SetNeedForLevel(int level)
{
    if (Companion* companion = minions::AsCompanion(GetTile()))
    {
        const int last = static_cast<int>(XpToLevel.size()) - 1;
        companion->XpToLevelUp = XpToLevel[static_cast<std::size_t>(std::clamp(level, 0, last))];
    }
}

} // namespace game
