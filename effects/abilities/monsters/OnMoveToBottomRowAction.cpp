#include "effects/abilities/monsters/OnMoveToBottomRowAction.h"

#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/MonsterTraitViews.h"

#include <utility>

namespace game
{
namespace
{

constexpr int FIRST_BOTTOM_ROW_CELL = 6;

} // namespace

OnMoveToBottomRowAction::OnMoveToBottomRowAction()
{
    OnThisTileDidMove = [this] { DoThisTileDidMove(); };
}

OnMoveToBottomRowAction::~OnMoveToBottomRowAction() = default;

void OnMoveToBottomRowAction::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_isTriggered", _isTriggered);
}

OnMoveToBottomRowAction& OnMoveToBottomRowAction::SetAction(BottomRowAction action)
{
    Action = std::move(action);
    return *this;
}

void OnMoveToBottomRowAction::DisableClicks()
{
    SetClicksEnabled(false);
}

void OnMoveToBottomRowAction::DoThisTileDidMove()
{
    game::Tile* tile = GetTile();
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (_isTriggered || tile == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return;
    }
    if (dungeon->Board->IndexOfTile(tile) < FIRST_BOTTOM_ROW_CELL)
    {
        return;
    }
    _isTriggered = true;
    if (Action)
    {
        Action(tile);
    }
}

void OnMoveToBottomRowAction::OnThisTileSpawned()
{
    _isTriggered = false;
}

void OnMoveToBottomRowAction::OnTileDiscarded(game::Tile* /*tile*/)
{
    DisableClicks();
}

void OnMoveToBottomRowAction::OnMonsterDeath(Monster* /*monster*/)
{
    DisableClicks();
}

void OnMoveToBottomRowAction::OnGravityFinished()
{
    SetClicksEnabled(true);
}

void OnMoveToBottomRowAction::SetClicksEnabled(bool isEnabled)
{
    if (game::Tile* tile = GetTile())
    {
        MonsterTraitViews::Get().SetClicksEnabled(*tile, isEnabled);
    }
}

} // namespace game
