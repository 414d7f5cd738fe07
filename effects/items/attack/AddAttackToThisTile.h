#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// Grafts attack onto its own tile for good, first in its list. The amount is read once, when
// applied, and kept from then on.
class AddAttackToThisTile final : public Effect
{
public:
    AddAttackToThisTile();
    explicit AddAttackToThisTile(int attackToAdd);
    explicit AddAttackToThisTile(std::shared_ptr<IProvidesValue<int>> attackToAdd);
    ~AddAttackToThisTile() override;

    void Describe(engine::ObjectMapper& mapper);
    void Apply() override;

    std::shared_ptr<IProvidesValue<int>> AttackToAdd;
};

} // namespace game
