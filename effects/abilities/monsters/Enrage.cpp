#include "effects/abilities/monsters/Enrage.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/json/ObjectMapping.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"

namespace game
{

Enrage::Enrage() = default;

Enrage::~Enrage()
{
    StopLoop();
}

void Enrage::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_timesDamageTaken", _timesDamageTaken);
}

void Enrage::OnAfterAttackPhase()
{
    engine::AudioSystem& audio = AudioHost::Get();
    // One growl per battle, raised a step each round, rather than a new one every round.
    const bool isStarting = !audio.IsValid(_enrageSfx);
    if (isStarting)
    {
        _enrageSfx = Sounds::LoopSound(Sounds::ENRAGE);
    }
    audio.SetParameter(_enrageSfx, COUNTER_PARAMETER, static_cast<float>(_timesDamageTaken));
    if (isStarting && _enrageSfx)
    {
        audio.Start(_enrageSfx);
        CoroutineHandler::Instance().StartRoutine(
            StopWhenBattleEnds(std::static_pointer_cast<Enrage>(shared_from_this())));
    }
    ++_timesDamageTaken;
    if (Monster* monster = GetTile() != nullptr ? GetTile()->AsMonster() : nullptr)
    {
        ActionViews::Get().ShowFxOnTile(*monster, EffectsAssets::AttackUp);
        ActionViews::Get().SyncAttackBubble(*monster);
    }
}

void Enrage::OnMonsterDeath(Monster* monster)
{
    if (monster != nullptr && monster == GetTile())
    {
        StopLoop();
    }
}

void Enrage::StopLoop()
{
    if (!_enrageSfx)
    {
        return;
    }
    engine::AudioSystem& audio = AudioHost::Get();
    audio.Stop(_enrageSfx, engine::StopMode::Immediate);
    audio.Release(_enrageSfx);
    _enrageSfx = {};
}

bool Enrage::IsOwnBattleGoingOn() const
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr && GetTile() != nullptr &&
           dungeon->Battle->Monster == GetTile();
}

// Fleeing, cancelling, a flight of the monster or the end of the dungeon all end the battle
// without telling the monster's specials, so the growl watches the battle itself.
engine::Routine Enrage::StopWhenBattleEnds(std::weak_ptr<Enrage> self)
{
    const auto battleGoesOn = [self]
    {
        const auto rule = self.lock();
        return rule != nullptr && rule->_enrageSfx && rule->IsOwnBattleGoingOn();
    };
    co_await engine::WaitWhile(battleGoesOn);
    if (const auto rule = self.lock())
    {
        rule->StopLoop();
    }
}

} // namespace game
