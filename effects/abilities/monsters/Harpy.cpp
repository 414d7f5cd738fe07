#include "effects/abilities/monsters/Harpy.h"

#include "effects/abilities/monsters/HarpyAnimation.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/ViewSync.h"

namespace game
{
namespace
{

constexpr int FIRST_MIDDLE_ROW_CELL = 3;
constexpr int FIRST_BOTTOM_ROW_CELL = 6;

} // namespace

Harpy::Harpy()
{
    SetAction([this](game::Tile* tile) { HandleTileReachedBottom(tile); });
    OnThisTileDidMove = [this]
    {
        DoThisTileDidMove();
        ShowWarningIfNecessary();
    };
    OnTileSpawnedAction = [this](game::Tile* spawned)
    {
        if (spawned != nullptr && spawned == GetTile())
        {
            ShowWarningIfNecessary();
        }
    };
    DungeonStartedAction = [this] { ShowWarningIfNecessary(); };
    OnGameResumeAction = [this] { ShowWarningIfNecessary(); };
    OnBattleBeginAction = [this]
    {
        if (Monster* monster = GetTile() != nullptr ? GetTile()->AsMonster() : nullptr)
        {
            monster->ShowWarning = false;
            SyncViewOf(*monster);
        }
    };
}

Harpy::~Harpy() = default;

void Harpy::OnBattleEnd()
{
    OnMoveToBottomRowAction::OnBattleEnd();
    ShowWarningIfNecessary();
}

// Replaces the base's re-arming: a harpy swoops once in its life.
void Harpy::OnThisTileSpawned()
{
    ShowWarningIfNecessary();
}

void Harpy::ShowWarningIfNecessary()
{
    Monster* monster = GetTile() != nullptr ? GetTile()->AsMonster() : nullptr;
    if (monster == nullptr)
    {
        return;
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const int index =
        dungeon != nullptr && dungeon->Board != nullptr ? dungeon->Board->IndexOfTile(monster) : -1;
    monster->ShowWarning = index >= FIRST_MIDDLE_ROW_CELL && index < FIRST_BOTTOM_ROW_CELL;
    SyncViewOf(*monster);
}

void Harpy::HandleTileReachedBottom(game::Tile* tile)
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
    if (monster == nullptr || dungeon == nullptr || dungeon->DungeonDeck.CardsReadOnly().empty())
    {
        return;
    }
    HarpyAnimation::Attack(*monster, BOTTOM_ROW_DAMAGE);
}

} // namespace game
