#include "effects/items/damage/DirectDamage.h"

#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Attack.h"
#include "model/Belt.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DamageTypeNames.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "model/ViewSync.h"
#include "tasks/DealDamageTask.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game
{

DirectDamage::DirectDamage() = default;

DirectDamage::DirectDamage(int damage, bool isPiercing)
    : DirectDamage(damage, DamageType::None, isPiercing)
{
}

DirectDamage::DirectDamage(int damage, DamageType damageType, bool isPiercing)
    : _damageAmount(actions::Constant(damage)), _isPiercing(isPiercing), _damageType(damageType)
{
}

DirectDamage::DirectDamage(std::shared_ptr<IProvidesValue<int>> damageAmount, bool isPiercing)
    : _damageAmount(std::move(damageAmount)), _isPiercing(isPiercing)
{
}

DirectDamage::~DirectDamage() = default;

void DirectDamage::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_damageAmount", _damageAmount);
    mapper.Field("_isPiercing", _isPiercing);
    mapper.Field("_damageType", _damageType);
}

int DirectDamage::GetDirectDamage(Monster* target) const
{
    int damage = actions::ValueOr(_damageAmount, 0);
    game::Tile* source = GetTile();

    // The modifiers are gathered before any of them runs, so one that changes a belt or a perk
    // list cannot make the walk skip or repeat a holder.
    std::vector<std::shared_ptr<Effect>> modifiers;
    const auto collect = [&modifiers](const game::Tile& holder)
    {
        const auto effects = holder.EffectsReadOnly();
        modifiers.insert(modifiers.end(), effects.begin(), effects.end());
    };
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr)
    {
        if (dungeon->Belt != nullptr)
        {
            for (const auto& held : dungeon->Belt->SafeNonNullTiles())
            {
                collect(*held);
            }
        }
        if (dungeon->Hero != nullptr)
        {
            for (const auto& perk : dungeon->Hero->SafePerks())
            {
                if (perk != nullptr && perk->Effect != nullptr)
                {
                    modifiers.push_back(perk->Effect);
                }
            }
        }
    }
    // A source tile in the belt has already been heard at its slot.
    const Belt* sourceBelt = BeltOf(source);
    if (source != nullptr && sourceBelt != nullptr && !sourceBelt->ContainsTile(source))
    {
        collect(*source);
    }

    for (const auto& modifier : modifiers)
    {
        if (modifier != nullptr)
        {
            damage = modifier->ModifyDirectDamage(source, damage, target);
        }
    }
    return damage;
}

bool DirectDamage::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return false;
    }
    // The blow may kill the monster, and its removal from the board may drop its last owner
    // while the buffs below still have to hear the blow.
    const std::shared_ptr<game::Tile> kept = KeepAlive(monster);
    int damage = GetDirectDamage(monster);
    for (const auto& buff : monster->SafeBuffList())
    {
        damage = buff->ModifyDirectDamage(damage);
    }
    // Modifiers may drive the amount below 0; dealt as it is, a piercing one would heal.
    damage = std::max(0, damage);
    DealDamageTask::Execute(monster, nullptr, damage, _isPiercing, _damageType, true);
    // The buffs hear the figure that was dealt, also when the blow killed the monster.
    monster->AfterDirectDamage(damage);
    if (monster->CurrentAttack != nullptr)
    {
        SyncViewOf(*monster->CurrentAttack);
    }
    return true;
}

std::string DirectDamage::PrimaryAttributeString() const
{
    return std::to_string(GetDirectDamage(nullptr));
}

} // namespace game
