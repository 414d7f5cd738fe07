#include "effects/items/belt/Unique.h"

#include "effects/items/ActionSupport.h"
#include "model/Belt.h"
#include "model/Tile.h"
#include "text/strings/Errors.h"

namespace game
{

Unique::Unique() = default;

Unique::~Unique() = default;

bool Unique::CanAcquire() const
{
    const game::Tile* own = GetTile();
    const Belt* belt = actions::BeltFor(own);
    if (own == nullptr || belt == nullptr)
    {
        return true;
    }
    for (const auto& carried : belt->Tiles)
    {
        if (carried != nullptr && carried.get() != own && carried->Id == own->Id)
        {
            return false;
        }
    }
    return true;
}

std::string Unique::CantAcquireReason() const
{
    return StringResource::Errors::Unique;
}

} // namespace game
