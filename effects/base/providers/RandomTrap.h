#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <string>

namespace game
{

// The id of a random trap, drawn with the run's generator when there is a run; empty when there is
// none.
class RandomTrap final : public IProvidesValue<std::string>
{
public:
    std::string Value() const override;
};

} // namespace game
