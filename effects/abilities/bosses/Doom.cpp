#include "effects/abilities/bosses/Doom.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "core/WaitTask.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "effects/abilities/bosses/BossRules.h"
#include "engine/audio/AudioSystem.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DamageType.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "presenters/ActionViews.h"
#include "tasks/DealDamageTask.h"

#include <memory>

namespace game
{

Doom::Doom()
{
    TileAcquiredAction = [this](game::Tile* tile) { OnAcquired(tile); };
}

Doom::~Doom()
{
    StopCounterSound();
}

void Doom::OnRemovedFromBelt()
{
    StopCounterSound();
}

void Doom::StopCounterSound()
{
    if (!_counterSound)
    {
        return;
    }
    engine::AudioSystem& audio = AudioHost::Get();
    audio.Stop(_counterSound, engine::StopMode::AllowFadeOut);
    audio.Release(_counterSound);
    _counterSound = {};
}

void Doom::OnAcquired(game::Tile* tile)
{
    const int dooms = bosses::CountInBelt(DOOM_TILE_ID);
    StopCounterSound();
    engine::AudioSystem& audio = AudioHost::Get();
    _counterSound = Sounds::LoopSound(Sounds::DOOM_COUNTER);
    audio.SetParameter(_counterSound, DOOM_COUNTER_PARAMETER, static_cast<float>(dooms));
    audio.Start(_counterSound);
    if (dooms != FATAL_COUNT || tile != GetTile())
    {
        return;
    }
    ActionViews& views = ActionViews::Get();
    views.ShakeScreen(SHAKE_SECONDS);
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon != nullptr && dungeon->Belt != nullptr)
    {
        for (const auto& held : dungeon->Belt->SafeNonNullTiles())
        {
            views.ShowFxOnTile(*held, EffectsAssets::SHADOWBOLT);
        }
    }
    Timeline& timeline = Timeline::Instance();
    for (int i = 0; i < EXPLOSIONS; ++i)
    {
        timeline.QueueAction(std::make_shared<ActionTask>(&Doom::DelayedExplosion));
        timeline.QueueAction(std::make_shared<WaitTask>(EXPLOSION_PAUSE));
    }
    timeline.QueueAction(std::make_shared<ActionTask>(
        []
        {
            DungeonState* current = CurrentRun::Dungeon();
            if (current != nullptr && current->Hero != nullptr)
            {
                DealDamageTask::Execute(current->Hero.get(), nullptr, FINAL_DAMAGE, true,
                                        DamageType::Shadow, true);
            }
        }));
}

void Doom::DelayedExplosion()
{
    GameState* meta = CurrentRun::Meta();
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (meta == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return;
    }
    const int cell = meta->Rng.Next(0, Board::BOARD_TILE_COUNT);
    ActionViews::Get().ShowFxOnCell(cell, EffectsAssets::FIREBALL);
    ActionViews::Get().PlaySound(Sounds::VODUVAVO_SFX_ATK_DOOM_FULL);
}

} // namespace game
