#include "effects/abilities/prestige/DecreaseMaxHealth.h"

#include "core/ActionTask.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Minion.h"

#include <memory>

namespace game
{

DecreaseMaxHealth::DecreaseMaxHealth()
{
    DungeonStartedAction = [this] { OnDungeonStart(); };
}

DecreaseMaxHealth::DecreaseMaxHealth(int amount) : DecreaseMaxHealth()
{
    _amount = amount;
}

DecreaseMaxHealth::~DecreaseMaxHealth() = default;

void DecreaseMaxHealth::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_amount", _amount);
}

void DecreaseMaxHealth::OnDungeonStart()
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    game::Hero* hero = dungeon != nullptr ? dungeon->Hero.get() : nullptr;
    Stat* hp = hero != nullptr ? hero->GetHp() : nullptr;
    if (hp == nullptr)
    {
        return;
    }
    hp->UpdateBonusMax(-_amount);
    hero->RequestSync();
    hp->SetToMax();
    const int amount = _amount;
    Timeline::Instance().QueueAction(std::make_shared<ActionTask>(
        [amount]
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
                    minion->GetHp()->UpdateBonusMax(-amount);
                    return;
                }
            }
        }));
}

} // namespace game
