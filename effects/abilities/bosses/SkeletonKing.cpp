#include "effects/abilities/bosses/SkeletonKing.h"

#include "model/Monster.h"
#include "model/ViewSync.h"

namespace game
{

SkeletonKing::SkeletonKing() = default;

SkeletonKing::~SkeletonKing() = default;

void SkeletonKing::OnMonsterDeath(Monster* monster)
{
    Monster* king = GetTile() != nullptr ? GetTile()->AsMonster() : nullptr;
    if (king == nullptr || monster == nullptr ||
        (monster->Id != "Skeleton" && monster->Id != "AncientSkeleton"))
    {
        return;
    }
    king->Armor += ARMOR_PER_KILL;
    SyncViewOf(*king);
}

void SkeletonKing::OnAddedToDungeon(game::Tile* tile)
{
    if (tile != nullptr && tile->AsMonster() != nullptr)
    {
        SyncViewOf(*tile);
    }
}

} // namespace game
