#include "effects/abilities/classes/HolyFury.h"

#include "core/Provider.h"
#include "effects/abilities/AbilitySupport.h"
#include "effects/items/belt/SpawnTileIntoBelt.h"
#include "model/Belt.h"
#include "model/Tile.h"

#include <memory>

namespace game
{

HolyFury::HolyFury() = default;

HolyFury::~HolyFury() = default;

void HolyFury::Apply()
{
    game::Tile* own = GetTile();
    const Provider* provider = own != nullptr ? own->Provider : nullptr;
    const Belt* belt = provider != nullptr ? provider->GetBelt() : abilities::BeltOf(own);
    if (belt == nullptr)
    {
        return;
    }
    int empty = 0;
    for (const auto& slot : belt->Tiles)
    {
        empty += slot == nullptr ? 1 : 0;
    }
    for (int i = 0; i < empty; ++i)
    {
        const auto smite = std::make_shared<SpawnTileIntoBelt>(SMITE_ID, true);
        smite->SetTile(own);
        smite->Apply();
    }
}

} // namespace game
