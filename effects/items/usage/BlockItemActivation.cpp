#include "effects/items/usage/BlockItemActivation.h"

#include "engine/json/ObjectMapping.h"
#include "model/Item.h"
#include "model/ItemTypeNames.h"
#include "text/strings/Yorwen.h"

#include <algorithm>
#include <utility>

namespace game
{

BlockItemActivation::BlockItemActivation() = default;

BlockItemActivation::BlockItemActivation(std::vector<ItemType> blockedTypes)
    : _blockedTypes(std::move(blockedTypes))
{
}

BlockItemActivation::~BlockItemActivation() = default;

void BlockItemActivation::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_blockedTypes", _blockedTypes);
}

bool BlockItemActivation::PassiveCanSiblingTileActivate(game::Tile* tile) const
{
    const Item* item = tile != nullptr ? tile->AsItem() : nullptr;
    return item == nullptr || std::find(_blockedTypes.begin(), _blockedTypes.end(),
                                        item->ItemType) == _blockedTypes.end();
}

std::string BlockItemActivation::GetCantActivateReason() const
{
    return StringResource::Yorwen::ThatWeaponCantBeEquippedRightNow;
}

} // namespace game
