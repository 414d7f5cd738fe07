#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <string>

namespace game
{

class Effect;

// The id of a random blessing, drawn with the run's generator reached through its parent effect's
// tile; empty when the catalogue holds none.
class RandomBlessing final : public IProvidesValue<std::string>
{
public:
    RandomBlessing();
    explicit RandomBlessing(Effect* parent);
    ~RandomBlessing() override;

    std::string Value() const override;

    // The effect that holds this provider; not saved.
    Effect* Parent = nullptr;
};

} // namespace game
