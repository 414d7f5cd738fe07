#include "effects/abilities/prestige/StartDungeonDamaged.h"

#include "core/ActionTask.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Minion.h"

#include <memory>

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
    hp->Set(static_cast<int>(static_cast<float>(hp->Max()) * 0.5f));
    // The companion joins the belt later in the start, so its half is taken once it is there.
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        []
        {
            const DungeonState* current = CurrentRun::Dungeon();
            if (current == nullptr || current->Belt == nullptr)
            {
                return;
            }
            for (const auto& minion : current->Belt->Minions())
            {
                if (minion->IsCompanion() && minion->GetHp() != nullptr)
                {
                    Stat& companionHp = *minion->GetHp();
                    companionHp.Set(companionHp.Max() / 2);
                    return;
                }
            }
        }));
}

} // namespace game
