#include "model/AttackDetail.h"

#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "model/BattleState.h"
#include "model/Buff.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/Monster.h"
#include "model/Snapshot.h"
#include "model/buffs/Disarm.h"
#include "model/buffs/Frozen.h"
#include "model/buffs/Poison.h"
#include "model/buffs/Wounded.h"
#include "text/StringResource.h"
#include "text/strings/MonsterAttacks.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace game
{
namespace
{

// The icon sheet's sprite indices of the part kinds that have one of their own.
constexpr int ICON_DAMAGE = 0;
constexpr int ICON_POISON = 1;
constexpr int ICON_HEALING = 2;
constexpr int ICON_QUICK = 3;
constexpr int ICON_ARMOR = 4;
constexpr int ICON_DISARM = 7;
constexpr int ICON_WOUND = 9;
constexpr int ICON_NOOP = 10;
constexpr int ICON_PIERCING = 12;

// The monster fought now, whose bonuses every attack part shows while a battle is on.
const Monster* BattleMonster()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr ? dungeon->Battle->Monster : nullptr;
}

std::shared_ptr<AttackDetail> MakeDetail(AttackDetail::DetailType type, std::string description,
                                         std::string icon)
{
    auto detail = std::make_shared<AttackDetail>();
    detail->Type = type;
    detail->Description = std::move(description);
    detail->CoreUiAssetPath = std::move(icon);
    return detail;
}

} // namespace

AttackDetail::AttackDetail() = default;

AttackDetail::~AttackDetail() = default;

std::shared_ptr<AttackDetail> AttackDetail::Attack(int value)
{
    auto detail = MakeDetail(
        DetailType::Damage,
        StringResource::Format(StringResource::MonsterAttacks::MONSTER_ATTACK_DAMAGE, value),
        CoreUiAssetsLoader::ICON_ATTACK);
    detail->Value = value;
    detail->Damage = value;
    detail->GetValue = [](const AttackDetail& self) { return self.GetDamage(); };
    return detail;
}

std::shared_ptr<AttackDetail> AttackDetail::Heal(int value)
{
    auto detail = MakeDetail(
        DetailType::Healing,
        StringResource::Format(StringResource::MonsterAttacks::MONSTER_ATTACK_HEAL, value),
        CoreUiAssetsLoader::ICON_HEALTH);
    detail->Value = value;
    detail->Healing = value;
    detail->GetValue = [](const AttackDetail& self) { return self.GetHealing(); };
    return detail;
}

std::shared_ptr<AttackDetail> AttackDetail::AddArmor(int value)
{
    auto detail = MakeDetail(
        DetailType::Armor,
        StringResource::Format(StringResource::MonsterAttacks::MONSTER_ATTACK_DEFEND, value),
        CoreUiAssetsLoader::ICON_ARMOR);
    detail->Value = value;
    detail->Armor = value;
    return detail;
}

std::shared_ptr<AttackDetail> AttackDetail::SetSelfDamage(int value)
{
    auto detail = MakeDetail(
        DetailType::SelfDamage,
        StringResource::Format(StringResource::MonsterAttacks::MONSTER_ATTACK_SELF_DAMAGE, value),
        CoreUiAssetsLoader::ICON_HEALTH);
    detail->Value = value;
    detail->SelfDamage = value;
    return detail;
}

std::shared_ptr<AttackDetail> AttackDetail::Poison(int amount)
{
    auto detail =
        MakeDetail(DetailType::Poison, StringResource::MonsterAttacks::MONSTER_ATTACK_POISON,
                   CoreUiAssetsLoader::ICON_POISON);
    detail->Value = amount + 1;
    detail->Buff = std::make_shared<game::Poison>(0);
    detail->BuffGenerator = [amount] { return std::make_shared<game::Poison>(amount); };
    return detail;
}

std::shared_ptr<AttackDetail> AttackDetail::Disarm()
{
    auto detail =
        MakeDetail(DetailType::Debuff, StringResource::MonsterAttacks::MONSTER_ATTACK_DISARM,
                   CoreUiAssetsLoader::ICON_DISARM);
    detail->Buff = std::make_shared<game::Disarm>();
    return detail;
}

std::shared_ptr<AttackDetail> AttackDetail::Wound()
{
    auto detail =
        MakeDetail(DetailType::Debuff, StringResource::MonsterAttacks::MONSTER_ATTACK_WOUNDED,
                   CoreUiAssetsLoader::ICON_WOUNDED);
    detail->Buff = std::make_shared<Wounded>();
    return detail;
}

std::shared_ptr<AttackDetail> AttackDetail::Piercing()
{
    return MakeDetail(DetailType::Piercing, StringResource::MonsterAttacks::MONSTER_ATTACK_PIERCE,
                      CoreUiAssetsLoader::ICON_PIERCE);
}

std::shared_ptr<AttackDetail> AttackDetail::Quick()
{
    return MakeDetail(DetailType::Quick, StringResource::MonsterAttacks::MONSTER_ATTACK_QUICK,
                      CoreUiAssetsLoader::ICON_QUICK);
}

std::shared_ptr<AttackDetail> AttackDetail::Noop()
{
    return MakeDetail(DetailType::Noop, StringResource::MonsterAttacks::MONSTER_ATTACK_NOOP,
                      CoreUiAssetsLoader::ICON_SLEEP);
}

int AttackDetail::IconIdForType(const AttackDetail& detail)
{
    switch (detail.Type)
    {
    case DetailType::Damage:
        return ICON_DAMAGE;
    case DetailType::Poison:
        return ICON_POISON;
    case DetailType::Healing:
        return ICON_HEALING;
    case DetailType::Quick:
        return ICON_QUICK;
    case DetailType::Armor:
        return ICON_ARMOR;
    case DetailType::Debuff:
        if (dynamic_cast<const game::Disarm*>(detail.Buff.get()) != nullptr)
        {
            return ICON_DISARM;
        }
        if (dynamic_cast<const Wounded*>(detail.Buff.get()) != nullptr)
        {
            return ICON_WOUND;
        }
        return ICON_DAMAGE;
    case DetailType::Noop:
        return ICON_NOOP;
    case DetailType::Piercing:
        return ICON_PIERCING;
    default:
        return ICON_DAMAGE;
    }
}

int AttackDetail::GetDamage() const
{
    if (Type != DetailType::Damage)
    {
        return 0;
    }
    long long total = Damage;
    if (const Monster* monster = BattleMonster())
    {
        ForEachInSnapshot(monster->Specials,
                          [&](const auto& special) { total += special->DamageAmount(); });
        ForEachInSnapshot(monster->EffectsReadOnly(),
                          [&](const auto& effect) { total += effect->DamageAmount(); });
        for (const auto& buff : monster->SafeBuffList())
        {
            // A freeze only stops the attack the monster is about to make.
            if (!_isCurrentAttack && dynamic_cast<const Frozen*>(buff.get()) != nullptr)
            {
                continue;
            }
            total += buff->FlatDamageDealt();
        }
    }
    return static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
}

int AttackDetail::GetHealing() const
{
    if (Type != DetailType::Healing)
    {
        return 0;
    }
    long long total = Value;
    if (const Monster* monster = BattleMonster())
    {
        for (const auto& buff : monster->SafeBuffList())
        {
            total += buff->FlatHealing();
        }
    }
    return static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
}

} // namespace game
