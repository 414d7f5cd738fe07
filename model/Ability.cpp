#include "model/Ability.h"

#include "core/Stat.h"
#include "engine/json/ColorMapping.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CostRules.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Hero.h"
#include "model/Injector.h"
#include "model/PrimaryAttributeTypeNames.h"
#include "model/ProviderShortcuts.h"
#include "model/RunSaveFields.h"
#include "rules/ShopUtil.h"
#include "text/Colors.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <stdexcept>

namespace game
{

Ability::Ability()
    : Durability(std::make_unique<Stat>(0)), SpriteColor(Colors::Ability::DefaultAbilityIconColor),
      BackgroundTint(Colors::Ability::DefaultBackgroundTint)
{
}

Ability::~Ability() = default;

void Ability::Describe(engine::ObjectMapper& mapper)
{
    Tile::Describe(mapper);
    mapper.Field("Sprite", Sprite);
    mapper.Field("Cost", Cost);
    mapper.Field("CanUseOutOfBattle", CanUseOutOfBattle);
    mapper.Field("PrimaryAttribute", PrimaryAttribute);
    StatField(mapper, "Durability", Durability);
    mapper.Field("SpriteColor", SpriteColor);
    mapper.Field("BackgroundTint", BackgroundTint);
    mapper.Field("IsAcquired", IsAcquired);
}

void Ability::OnAcquired()
{
    IsAcquired = true;
    Tile::OnAcquired();
}

bool Ability::CanAcquire() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr)
    {
        throw std::logic_error("Ability " + Id +
                               ": whether it can be taken is only known during a dungeon");
    }
    if (dungeon->Gold < GetAdjustedGoldCost())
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

std::string Ability::CantAcquireReason() const
{
    return CanAcquire() ? std::string() : StringResource::Errors::NOT_ENOUGH_COINS;
}

int Ability::GetCost() const
{
    return ShopUtil::CostForTile(*this);
}

int Ability::GetAdjustedGoldCost() const
{
    Tile* self = const_cast<Ability*>(this);
    CostRules cost(Cost, self);
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const Hero* hero = dungeon != nullptr ? dungeon->Hero.get() : nullptr;
    cost.BaseCostByPerksOf(hero);
    if (dungeon != nullptr && dungeon->Board != nullptr)
    {
        for (const auto& tile : dungeon->Board->SafeNonNullTiles())
        {
            cost.ModifyAndFuncByEffectsOf(*tile);
        }
        if (dungeon->Board->IndexOfTile(this) < 0)
        {
            cost.ModifyByEffectsOf(*this);
        }
        // The board's monsters are asked a second time.
        for (const auto& monster : dungeon->Board->AllMonsters())
        {
            cost.ModifyByEffectsOf(*monster);
        }
    }
    if (dungeon != nullptr)
    {
        cost.FuncBy(dungeon->GlobalEffects);
    }
    cost.FuncByCurrentJourneyDungeon();
    cost.ModifyByRunWideEffects(ProviderMeta(Provider));
    for (const auto& tile : Injector::Belt().SafeNonNullTiles())
    {
        if (tile.get() != this)
        {
            cost.ModifyByEffectsOf(*tile);
        }
    }
    cost.ModifyByPerksOf(hero);
    return cost.Result();
}

bool Ability::IsPiercing() const
{
    const auto& effects = EffectsReadOnly();
    return std::any_of(effects.begin(), effects.end(),
                       [](const auto& effect) { return effect->IgnoresArmor(); });
}

} // namespace game
