#pragma once

#include "core/Stat.h"
#include "effects/base/providers/IProvidesValue.h"
#include "model/Ability.h"
#include "model/Effect.h"
#include "model/Item.h"
#include "model/ItemType.h"
#include "model/Monster.h"
#include "tests/support/RunFixture.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace game::testing
{

// A number a test changes between reads, to show that effects read their provider afresh.
class SettableNumber final : public IProvidesValue<int>
{
public:
    explicit SettableNumber(int value) : value(value) {}
    int Value() const override { return value; }
    int value;
};

class SettableFlag final : public IProvidesValue<bool>
{
public:
    explicit SettableFlag(bool value) : value(value) {}
    bool Value() const override { return value; }
    bool value;
};

// An item of the type carrying the effects in order, made as the catalogue hands tiles out.
inline std::shared_ptr<Item> ItemWith(const std::string& id, ItemType type,
                                      std::initializer_list<std::shared_ptr<Effect>> effects,
                                      int durability = 3)
{
    auto item = MakeTile<Item>(id);
    item->ItemType = type;
    item->Durability = std::make_unique<Stat>(durability);
    for (const auto& effect : effects)
    {
        item->AddEffect(effect);
    }
    return item;
}

inline std::shared_ptr<Ability> AbilityWith(const std::string& id,
                                            std::initializer_list<std::shared_ptr<Effect>> effects,
                                            int durability = 2147483647)
{
    auto ability = MakeTile<Ability>(id);
    ability->Durability = std::make_unique<Stat>(durability);
    for (const auto& effect : effects)
    {
        ability->AddEffect(effect);
    }
    return ability;
}

inline std::shared_ptr<Monster> MonsterWithHp(const std::string& id, int hp)
{
    auto monster = MakeTile<Monster>(id);
    monster->Hp = std::make_unique<Stat>(hp);
    return monster;
}

} // namespace game::testing
