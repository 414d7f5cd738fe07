#include "effects/abilities/bosses/Voduvavo.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "effects/abilities/bosses/BossRules.h"
#include "effects/items/belt/PutTileInHand.h"
#include "engine/audio/AudioSystem.h"
#include "engine/json/ObjectMapping.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/ProviderShortcuts.h"

#include <memory>

namespace game
{

Voduvavo::Voduvavo() = default;

Voduvavo::~Voduvavo() = default;

void Voduvavo::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_shouldAddDoomTile", _shouldAddDoomTile);
}

void Voduvavo::OnMonsterBeginAttack(Provider* context)
{
    BattleState* battle = ProviderBattle(context);
    if (battle == nullptr && CurrentRun::Dungeon() != nullptr)
    {
        battle = CurrentRun::Dungeon()->Battle.get();
    }
    Monster* voduvavo = battle != nullptr ? battle->Monster : nullptr;
    if (voduvavo == nullptr)
    {
        return;
    }
    // The battle start rebuilds the attacks from a fresh build of the boss, which does not
    // outlive it: the ritual answers for the monster actually fighting.
    SetTile(voduvavo);
    const int dooms = bosses::CountInBelt(DOOM_TILE_ID);
    _shouldAddDoomTile = voduvavo->CanAttack();
    engine::AudioSystem& audio = AudioHost::Get();
    const engine::EventInstance counter = Sounds::LoopSound(Sounds::COMBAT_TEXT_DOOM);
    audio.SetParameter(counter, DOOM_COUNTER_PARAMETER, static_cast<float>(dooms));
    audio.Start(counter);
    audio.Release(counter);
}

void Voduvavo::OnAfterAttackPhase()
{
    if (_shouldAddDoomTile)
    {
        auto handOver = std::make_shared<PutTileInHand>(std::string(DOOM_TILE_ID));
        handOver->SetTile(GetTile());
        handOver->Apply();
    }
    _shouldAddDoomTile = false;
}

} // namespace game
