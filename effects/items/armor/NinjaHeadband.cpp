#include "effects/items/armor/NinjaHeadband.h"

#include "effects/items/ActionSupport.h"
#include "model/Belt.h"
#include "rules/StealthUtil.h"

#include <algorithm>

namespace game
{
namespace
{

bool IsAmongSelected(const Tile* tile)
{
    const Belt* belt = actions::DungeonBelt();
    if (tile == nullptr || belt == nullptr)
    {
        return false;
    }
    const auto& selected = belt->SelectedTilesReadOnly();
    return std::any_of(selected.begin(), selected.end(),
                       [tile](const auto& other) { return other.get() == tile; });
}

} // namespace

NinjaHeadband::NinjaHeadband()
{
    OnParryAction = [this]
    {
        if (IsAmongSelected(GetTile()))
        {
            StealthUtil::ApplyStealthToHero();
        }
    };
}

NinjaHeadband::~NinjaHeadband() = default;

} // namespace game
