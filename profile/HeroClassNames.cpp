/*
 * Holds the one table of saved class names, which HeroClassName searches by value.
 */
#include "profile/HeroClassNames.h"

namespace game
{

// The unnamed parameter only selects this overload by its type.
std::span<const engine::EnumName<HeroClass>> EnumNames(HeroClass)
{
    // Static storage keeps the returned span valid after the call.
    static constexpr engine::EnumName<HeroClass> NAMES[] = {
        {HeroClass::unknown, "unknown"}, {HeroClass::warrior, "warrior"},
        {HeroClass::rogue, "rogue"},     {HeroClass::priest, "priest"},
        {HeroClass::mage, "mage"},       {HeroClass::necromancer, "necromancer"},
        {HeroClass::hunter, "hunter"},   {HeroClass::neutral, "neutral"},
    };
    return NAMES;
}

std::string HeroClassName(HeroClass heroClass)
{
    for (const auto& entry : EnumNames(heroClass))
    {
        if (entry.value == heroClass)
        {
            return std::string(entry.name);
        }
    }
    // A value of 9, for instance, gives "9".
    return std::to_string(static_cast<int>(heroClass));
}

} // namespace game
