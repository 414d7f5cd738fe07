#include "effects/items/belt/DeselectThis.h"

#include "effects/items/ActionSupport.h"

namespace game
{

DeselectThis::DeselectThis() = default;

DeselectThis::~DeselectThis() = default;

void DeselectThis::Apply()
{
    actions::Deselect(GetTile(), actions::BeltFor(GetTile()));
}

} // namespace game
