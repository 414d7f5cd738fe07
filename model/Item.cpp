#include "model/Item.h"

#include "core/Stat.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CostRules.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Injector.h"
#include "model/ItemTypeNames.h"
#include "model/PrimaryAttributeTypeNames.h"
#include "model/ProviderShortcuts.h"
#include "model/RunSaveFields.h"
#include "model/Trait.h"
#include "rules/ShopUtil.h"
#include "text/strings/Errors.h"
#include "text/strings/Items.h"

#include <algorithm>
#include <stdexcept>

namespace game
{
namespace
{

// The effect that marks equipment as meant for minions only.
bool IsMinionUseOnly(const Tile& tile)
{
    const auto& effects = tile.EffectsReadOnly();
    return std::any_of(effects.begin(), effects.end(),
                       [](const auto& effect) { return effect->IsMinionUseOnly(); });
}

const DungeonState& RequireDungeon(const Item& item)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        throw std::logic_error("Item " + item.Id +
                               ": whether it can be taken is only known during a dungeon");
    }
    return *dungeon;
}

} // namespace

Item::Item() = default;

Item::~Item() = default;

void Item::Describe(engine::ObjectMapper& mapper)
{
    Tile::Describe(mapper);
    mapper.Field("Sprite", Sprite);
    mapper.Field("Cost", Cost);
    StatField(mapper, "Durability", Durability);
    mapper.Field("ItemType", ItemType);
    mapper.Field("PrimaryAttribute", PrimaryAttribute);
}

bool Item::CanAcquire() const
{
    if (RequireDungeon(*this).Gold < AdjustedCost())
    {
        return false;
    }
    for (const auto& effect : EffectsReadOnly())
    {
        if (!effect->CanAcquire())
        {
            return false;
        }
    }
    return true;
}

std::string Item::CantAcquireReason() const
{
    if (CanAcquire())
    {
        return {};
    }
    for (const auto& effect : EffectsReadOnly())
    {
        if (!effect->CanAcquire())
        {
            return effect->CantAcquireReason();
        }
    }
    return StringResource::Errors::NOT_ENOUGH_COINS;
}

int Item::GetCost() const
{
    return ShopUtil::CostForTile(*this);
}

bool Item::IsPiercing() const
{
    const auto& effects = EffectsReadOnly();
    return std::any_of(effects.begin(), effects.end(),
                       [](const auto& effect) { return effect->IgnoresArmor(); });
}

int Item::DurabilityUsed() const
{
    long long used = 1;
    for (const auto& effect : EffectsReadOnly())
    {
        used += effect->DurabilityUsageAmount();
    }
    return static_cast<int>(std::clamp<long long>(used, 0, std::numeric_limits<int>::max()));
}

int Item::DamageAmount() const
{
    int damage = 0;
    for (const auto& effect : EffectsReadOnly())
    {
        damage += effect->DamageAmount();
    }
    if (IsMinionUseOnly(*this))
    {
        return damage;
    }
    if (const Hero* hero = ProviderHero(Provider))
    {
        for (const auto& perk : hero->SafePerks())
        {
            if (perk != nullptr && perk->Effect != nullptr)
            {
                damage = perk->Effect->ModifyMeleeWeaponDamage(damage);
            }
        }
    }
    return damage;
}

int Item::AdjustedCost() const
{
    if (isTrap)
    {
        return Cost;
    }
    Tile* self = const_cast<Item*>(this);
    CostRules cost(Cost, self);
    const Belt& belt = Injector::Belt();
    for (const auto& tile : belt.SafeNonNullTiles())
    {
        cost.ModifyByEffectsOf(*tile);
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Board != nullptr)
    {
        for (const auto& tile : dungeon->Board->SafeNonNullTiles())
        {
            if (!belt.ContainsTile(tile.get()))
            {
                cost.ModifyAndFuncByEffectsOf(*tile);
            }
        }
        if (dungeon->Board->IndexOfTile(this) < 0)
        {
            cost.ModifyByEffectsOf(*this);
        }
    }
    if (dungeon != nullptr)
    {
        cost.FuncBy(dungeon->GlobalEffects);
    }
    cost.FuncByCurrentJourneyDungeon();
    cost.ModifyByRunWideEffects(ProviderMeta(Provider));
    if (dungeon != nullptr)
    {
        cost.ModifyByPerksOf(dungeon->Hero.get());
    }
    return cost.Result();
}

std::string Item::EmptyDescriptionText() const
{
    return StringResource::Items::BASIC_ITEM;
}

} // namespace game
