#include "effects/items/belt/CanEquip.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

CanEquip::CanEquip() = default;

CanEquip::CanEquip(std::string cantEquipReason, std::shared_ptr<IProvidesValue<bool>> value)
    : _cantEquipReason(std::move(cantEquipReason)), _value(std::move(value))
{
}

CanEquip::~CanEquip() = default;

void CanEquip::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_cantEquipReason", _cantEquipReason);
    mapper.Field("_value", _value);
}

bool CanEquip::CanThisTileActivate(game::Tile* tile) const
{
    return tile != nullptr && tile == GetTile() && _value != nullptr && _value->Value();
}

std::string CanEquip::GetCantActivateReason() const
{
    return _cantEquipReason;
}

} // namespace game
