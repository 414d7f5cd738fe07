#include "core/Stat.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game
{
namespace
{

// Sums that leave the int range saturate instead of overflowing.
int Saturate(std::int64_t value)
{
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

} // namespace

Stat::Stat(int current, int max) : _max(max)
{
    Set(current);
}

Stat::Stat(int max) : _max(max)
{
    Set(max);
}

Stat Stat::EmptyStatWithMax(int max)
{
    Stat stat(max);
    stat.Set(0);
    return stat;
}

int Stat::Max() const
{
    return Saturate(std::int64_t{_max} + BonusMax);
}

void Stat::Set(int newValue)
{
    _current = std::min(std::max(newValue, 0), Max());
    Updated.Raise(_current);
}

void Stat::Update(int dx)
{
    Set(std::min(Max(), Saturate(std::int64_t{_current} + dx)));
    Set(_current);
    Updated.Raise(_current);
}

void Stat::SetToMax()
{
    Set(Max());
    Updated.Raise(_current);
}

void Stat::SetBonusMax(int newValue)
{
    BonusMax = newValue;
    Set(std::min(Saturate(std::int64_t{newValue} + _max), _current));
    Updated.Raise(_current);
}

void Stat::UpdateBonusMax(int bonusMax)
{
    BonusMax = Saturate(std::int64_t{BonusMax} + bonusMax);
    Updated.Raise(_current);
}

void Stat::UpdateMax(int max)
{
    _max = max;
    if (_current > max)
    {
        _current = max;
    }
    Updated.Raise(_current);
}

float Stat::Percentage() const
{
    const int max = Max();
    return max == 0 ? 0.0f : static_cast<float>(_current) / static_cast<float>(max);
}

Stat Stat::Copy() const
{
    return Stat(_current, Max());
}

} // namespace game
