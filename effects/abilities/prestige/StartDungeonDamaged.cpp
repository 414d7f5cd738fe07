#include "effects/abilities/prestige/StartDungeonDamaged.h"

#include "core/Stat.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"

namespace game
{

StartDungeonDamaged::StartDungeonDamaged()
{
    DungeonStartedAction = [this] { OnDungeonStart(); };
}

StartDungeonDamaged::~StartDungeonDamaged() = default;

void StartDungeonDamaged::OnDungeonStart()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    game::Hero* hero = dungeon != nullptr ? dungeon->Hero.get() : nullptr;
    Stat* hp = hero != nullptr ? hero->GetHp() : nullptr;
    if (hp == nullptr)
    {
        return;
    }
    hp->Set(hp->Max() / 2);
}

} // namespace game
