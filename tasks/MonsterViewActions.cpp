#include "tasks/MonsterViewActions.h"

#include "core/GlobalProvider.h"
#include "core/Timeline.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "rules/BeltManager.h"
#include "tasks/AttackEnemyTask.h"
#include "tasks/BeginMonsterBattle.h"
#include "tasks/DeselectSelectedTile.h"
#include "tasks/EndMonsterBattleTask.h"

#include <memory>

namespace game
{

void MonsterViewActions::OnSelected(Monster& monster)
{
    auto task = std::make_shared<BeginMonsterBattle>(&monster, &GlobalProvider::Provider());
    task->SetChannel(Timeline::MAIN_CHANNEL);
    Timeline::Instance().InsertAction(std::move(task), 0);
}

void MonsterViewActions::OnDeselected(Monster& monster)
{
    Timeline::Instance().QueueAction(std::make_shared<EndMonsterBattleTask>(&monster));
}

void MonsterViewActions::RightActionSelected(Monster& monster)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    Timeline::Instance().QueueAction(std::make_shared<AttackEnemyTask>(
        dungeon != nullptr ? dungeon->Hero.get() : nullptr, &monster,
        BeltManager::Instance().CurrentBelt(), &GlobalProvider::Provider(), false));
}

void MonsterViewActions::DeselectBoardTile()
{
    DeselectSelectedTile::Execute(nullptr, nullptr, true, nullptr);
}

} // namespace game
