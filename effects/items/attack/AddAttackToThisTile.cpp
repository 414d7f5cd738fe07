#include "effects/items/attack/AddAttackToThisTile.h"

#include "effects/items/ActionSupport.h"
#include "effects/items/attack/AddAttack.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"

#include <utility>

namespace game
{

AddAttackToThisTile::AddAttackToThisTile() = default;

AddAttackToThisTile::AddAttackToThisTile(int attackToAdd)
    : AttackToAdd(actions::Constant(attackToAdd))
{
}

AddAttackToThisTile::AddAttackToThisTile(std::shared_ptr<IProvidesValue<int>> attackToAdd)
    : AttackToAdd(std::move(attackToAdd))
{
}

AddAttackToThisTile::~AddAttackToThisTile() = default;

void AddAttackToThisTile::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("AttackToAdd", AttackToAdd);
}

void AddAttackToThisTile::Apply()
{
    Tile* tile = GetTile();
    if (tile == nullptr)
    {
        return;
    }
    tile->InsertEffect(std::make_shared<AddAttack>(actions::ValueOr(AttackToAdd, 0)), 0);
    actions::SyncTileView(tile);
}

} // namespace game
