#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// An equipment condition: its own tile may be selected while the condition holds. Asked
// about any other tile (as a perk is) it refuses.
class CanEquip final : public Effect
{
public:
    CanEquip();
    CanEquip(std::string cantEquipReason, std::shared_ptr<IProvidesValue<bool>> value);
    ~CanEquip() override;

    void Describe(engine::ObjectMapper& mapper);
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;

private:
    std::string _cantEquipReason;
    std::shared_ptr<IProvidesValue<bool>> _value;
};

} // namespace game
