#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <string>

namespace game
{

// The id of a random armour of the hero's class, drawn with the run's generator.
class RandomArmorForHero final : public IProvidesValue<std::string>
{
public:
    std::string Value() const override;
};

} // namespace game
