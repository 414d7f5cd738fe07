#include "effects/items/trinkets/Crowbar.h"

#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/items/ActionSupport.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "rules/TileUtil.h"
#include "tasks/AddTileToBeltTask.h"
#include "text/strings/Errors.h"

#include <memory>

namespace game
{

Crowbar::Crowbar() = default;

Crowbar::~Crowbar() = default;

Effect::TileList Crowbar::ValidTargets() const
{
    return actions::BoardMonstersWhere([](const Monster& monster)
                                       { return monster.Armor > 0 || monster.Block > 0; });
}

void Crowbar::OnAfterMonsterAttackResolved(Attack* /*attack*/)
{
    actions::SyncTileView(GetTile());
}

void Crowbar::OnAddedToDungeon(game::Tile* /*tile*/)
{
    actions::SyncTileView(GetTile());
}

bool Crowbar::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return !ValidTargets().empty();
}

std::string Crowbar::GetCantActivateReason() const
{
    return StringResource::Errors::NO_VALID_TARGETS;
}

bool Crowbar::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    if (monster != nullptr)
    {
        monster->Armor = 0;
        monster->Block = 0;
        actions::SyncTileView(target);
    }
    const game::Tile* own = GetTile();
    std::shared_ptr<game::Tile> armor =
        TileUtil::CreateTileWithView(ARMOR_ID, own != nullptr ? own->Provider : nullptr);
    if (Item* item = armor != nullptr ? armor->AsItem() : nullptr)
    {
        item->Durability = std::make_unique<Stat>(1);
        Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltTask>(armor, true, true));
    }
    return true;
}

} // namespace game
