#include "effects/items/armor/SpikedShield.h"

#include "text/StringResource.h"
#include "text/strings/Items.h"

namespace game
{

SpikedShield::SpikedShield() = default;

SpikedShield::~SpikedShield() = default;

int SpikedShield::GetThornsAmount() const
{
    return THORNS_DAMAGE;
}

std::string SpikedShield::Description() const
{
    return StringResource::Format(StringResource::Items::SPIKED_SHIELD_DESCRIPTION, THORNS_DAMAGE);
}

} // namespace game
