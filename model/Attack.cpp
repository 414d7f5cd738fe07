#include "model/Attack.h"

#include "model/AttackDetail.h"
#include "model/Monster.h"
#include "model/buffs/Disarm.h"
#include "model/buffs/Wounded.h"

#include <algorithm>
#include <utility>

namespace game
{
namespace
{

using Type = AttackDetail::DetailType;

template <class Predicate>
bool AnyDetail(const std::vector<std::shared_ptr<AttackDetail>>& details, Predicate&& test)
{
    return std::any_of(details.begin(), details.end(),
                       [&](const auto& detail) { return test(*detail); });
}

template <class Value>
int SumDetails(const std::vector<std::shared_ptr<AttackDetail>>& details, Value&& value)
{
    int total = 0;
    for (const auto& detail : details)
    {
        total += value(*detail);
    }
    return total;
}

} // namespace

Attack::Attack() = default;

Attack::~Attack() = default;

Attack& Attack::SetName(std::string name)
{
    Name = std::move(name);
    return *this;
}

Attack& Attack::AddDetail(std::shared_ptr<AttackDetail> detail)
{
    if (detail != nullptr)
    {
        Details.push_back(std::move(detail));
    }
    return *this;
}

Attack& Attack::SetCombatTextSound(std::string combatTextSound)
{
    CombatTextSound = std::move(combatTextSound);
    return *this;
}

Attack& Attack::SetPrimarySound(std::string primarySound)
{
    PrimarySound = std::move(primarySound);
    return *this;
}

int Attack::Damage() const
{
    return SumDetails(Details, [](const AttackDetail& detail) { return detail.Damage; });
}

int Attack::ModifiedDamage() const
{
    return SumDetails(Details, [](const AttackDetail& detail) { return detail.GetDamage(); });
}

bool Attack::IsNoop() const
{
    return AnyDetail(Details, [](const AttackDetail& detail) { return detail.Type == Type::Noop; });
}

int Attack::Healing() const
{
    return SumDetails(Details, [](const AttackDetail& detail)
                      { return detail.Type == Type::Healing ? detail.CurrentValue() : 0; });
}

int Attack::Armor() const
{
    return SumDetails(Details, [](const AttackDetail& detail) { return detail.Armor; });
}

int Attack::SelfDamage() const
{
    return SumDetails(Details, [](const AttackDetail& detail) { return detail.SelfDamage; });
}

bool Attack::IsPiercing() const
{
    const bool pierces = AnyDetail(Details, [](const AttackDetail& detail)
                                   { return detail.Type == Type::Piercing; });
    return pierces && !(Owner != nullptr && Owner->IsStunned());
}

bool Attack::IsWounding() const
{
    return AnyDetail(Details,
                     [](const AttackDetail& detail)
                     {
                         return detail.Type == Type::Debuff &&
                                dynamic_cast<const Wounded*>(detail.Buff.get()) != nullptr;
                     });
}

bool Attack::IsPoisonous() const
{
    return AnyDetail(Details,
                     [](const AttackDetail& detail) { return detail.Type == Type::Poison; });
}

bool Attack::IsDisarm() const
{
    return AnyDetail(Details,
                     [](const AttackDetail& detail)
                     {
                         return detail.Type == Type::Debuff &&
                                dynamic_cast<const Disarm*>(detail.Buff.get()) != nullptr;
                     });
}

bool Attack::IsQuick() const
{
    return AnyDetail(Details,
                     [](const AttackDetail& detail) { return detail.Type == Type::Quick; });
}

std::shared_ptr<game::Buff> Attack::Buff() const
{
    for (const auto& detail : Details)
    {
        if (detail->Buff != nullptr)
        {
            return detail->Buff;
        }
    }
    return nullptr;
}

bool Attack::IsSpecial() const
{
    return AnyDetail(Details,
                     [](const AttackDetail& detail) { return detail.Type == Type::Special; });
}

bool Attack::HasNonAttackComponent() const
{
    return IsQuick() || IsDisarm() || IsPiercing() || IsPoisonous() || Armor() > 0 ||
           Healing() > 0 || IsSpecial();
}

} // namespace game
