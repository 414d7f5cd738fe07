#include "model/buffs/EnemyAttackOverride.h"

#include "engine/json/ObjectMapping.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Monster.h"
#include "model/Unit.h"
#include "presenters/MonsterTraitViews.h"

#include <cstddef>
#include <utility>

namespace game
{

EnemyAttackOverride::EnemyAttackOverride()
{
    Id = "EnemyAttackOverride";
    IsStackable = false;
}

EnemyAttackOverride::EnemyAttackOverride(std::shared_ptr<Attack> monsterAttack)
    : EnemyAttackOverride()
{
    _monsterAttack = std::move(monsterAttack);
}

EnemyAttackOverride::~EnemyAttackOverride() = default;

void EnemyAttackOverride::End()
{
    const auto keepAlive = weak_from_this().lock();
    Unit* unit = GetUnit();
    Remove();
    Tile* tile = unit != nullptr ? unit->AsTile() : nullptr;
    if (Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr)
    {
        monster->SyncCurrentAttack();
        // The bubble drops the override's attack for the monster's own.
        MonsterTraitViews::Get().ShowCurrentAttack(*monster);
    }
}

namespace
{

Monster* MonsterOf(Unit* unit)
{
    Tile* tile = unit != nullptr ? unit->AsTile() : nullptr;
    return tile != nullptr ? tile->AsMonster() : nullptr;
}

const Attack* AttackAtPosition(const Monster& monster)
{
    if (monster.AttackIndex < 0 ||
        static_cast<std::size_t>(monster.AttackIndex) >= monster.Attacks.size())
    {
        return nullptr;
    }
    return monster.Attacks[static_cast<std::size_t>(monster.AttackIndex)].get();
}

} // namespace

void EnemyAttackOverride::Attach(Unit* unit)
{
    Buff::Attach(unit);
    if (_monsterAttack == nullptr && !_savedParts.empty())
    {
        if (Monster* monster = MonsterOf(unit))
        {
            RebuildFrom(*monster);
        }
    }
}

std::vector<int> EnemyAttackOverride::PartsOf(const Monster& monster) const
{
    std::vector<int> parts;
    if (_monsterAttack == nullptr)
    {
        return parts;
    }
    const Attack* own = AttackAtPosition(monster);
    for (const auto& detail : _monsterAttack->Details)
    {
        int place = NOOP_PART;
        for (std::size_t i = 0; own != nullptr && i < own->Details.size(); ++i)
        {
            if (own->Details[i] == detail)
            {
                place = static_cast<int>(i);
                break;
            }
        }
        parts.push_back(place);
    }
    return parts;
}

void EnemyAttackOverride::RebuildFrom(Monster& monster)
{
    const Attack* own = AttackAtPosition(monster);
    auto attack = std::make_shared<Attack>();
    attack->SetName(_savedName);
    for (const int place : _savedParts)
    {
        if (own != nullptr && place >= 0 && static_cast<std::size_t>(place) < own->Details.size())
        {
            attack->AddDetail(own->Details[static_cast<std::size_t>(place)]);
        }
        else
        {
            attack->AddDetail(AttackDetail::Noop());
        }
    }
    attack->Owner = &monster;
    _monsterAttack = std::move(attack);
    _savedParts.clear();
    _savedName.clear();
}

void EnemyAttackOverride::Describe(engine::ObjectMapper& mapper)
{
    Buff::Describe(mapper);
    if (mapper.IsWriting())
    {
        const Monster* monster = MonsterOf(GetUnit());
        std::string name = _monsterAttack != nullptr ? _monsterAttack->Name : _savedName;
        std::vector<int> parts =
            monster != nullptr && _monsterAttack != nullptr ? PartsOf(*monster) : _savedParts;
        mapper.Field("AttackName", name);
        mapper.Field("AttackParts", parts);
        return;
    }
    mapper.Field("AttackName", _savedName);
    mapper.Field("AttackParts", _savedParts);
}

} // namespace game
