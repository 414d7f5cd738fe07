#include "effects/items/weapons/CombatKnife.h"

#include "engine/Math.h"
#include "model/Catalogue.h"
#include "model/Tile.h"
#include "presenters/BoardPresenter.h"
#include "rules/TileUtil.h"

#include <memory>

namespace game
{

CombatKnife::CombatKnife() = default;

CombatKnife::~CombatKnife() = default;

void CombatKnife::OnThisTileAcquired()
{
    const game::Tile* knife = GetTile();
    if (knife == nullptr)
    {
        return;
    }
    const engine::Vec3 position =
        BoardPresenter::Get().TileViewPosition(*knife).value_or(engine::Vec3{});
    for (int copy = 0; copy < COPIES; ++copy)
    {
        const std::shared_ptr<game::Tile> stab =
            Catalogue::Get().TileById(CONJURED_ID, knife->Provider);
        TileUtil::DoSpawnCardWithFxSequence(stab, position, false, false);
    }
}

} // namespace game
