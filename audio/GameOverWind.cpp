#include "audio/GameOverWind.h"

#include "audio/AudioHost.h"
#include "audio/Sounds.h"
#include "engine/audio/AudioSystem.h"

namespace game
{

GameOverWind& GameOverWind::Instance()
{
    if (!_instance)
    {
        _instance = std::make_unique<GameOverWind>();
    }
    return *_instance;
}

void GameOverWind::Start()
{
    GameOverWind& wind = Instance();
    wind._sound = Sounds::LoopSound(Sounds::AMB_GAMEOVER_WIND);
    AudioHost::Get().Start(wind._sound);
}

void GameOverWind::Stop()
{
    AudioHost::Get().Stop(Instance()._sound, engine::StopMode::AllowFadeOut);
}

} // namespace game
