#include "effects/abilities/defense/Parry.h"

#include "model/Tile.h"
#include "text/StringResource.h"
#include "text/strings/Abilities.h"

namespace game
{

Parry::Parry() = default;

Parry::~Parry() = default;

int Parry::BlockAdded() const
{
    const game::Tile* tile = GetTile();
    return tile != nullptr && tile->IsConditionMet() ? ARMOR : 0;
}

std::string Parry::PrimaryAttributeString() const
{
    return std::to_string(BlockAdded());
}

std::string Parry::Description() const
{
    return StringResource::Format(StringResource::Abilities::PARRY_DESCRIPTION, ARMOR);
}

} // namespace game
