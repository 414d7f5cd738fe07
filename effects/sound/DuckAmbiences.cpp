#include "effects/sound/DuckAmbiences.h"

#include "audio/AmbienceLoop.h"
#include "audio/Sounds.h"
#include "model/Monster.h"

namespace game
{

DuckAmbiences::DuckAmbiences()
{
    TileSelectedOnBoardAction = [this](Tile* tile)
    {
        if (!AmbienceLoop::IsPlaying(_snapshot) && ShouldDuckAmbiences(tile))
        {
            AmbienceLoop::Start(_snapshot, Sounds::DUCK_AMBIENCES_SNAPSHOT);
        }
    };
    TileUnselectedOnBoardAction = [this](Tile*) { AmbienceLoop::Stop(_snapshot); };
    OnSceneNavigationAction = [this] { AmbienceLoop::Stop(_snapshot); };
    OnPlayerDeathAction = [this] { AmbienceLoop::Stop(_snapshot); };
}

bool DuckAmbiences::ShouldDuckAmbiences(Tile* tile)
{
    if (tile == nullptr)
    {
        return true;
    }
    const Monster* monster = tile->AsMonster();
    return monster == nullptr || !monster->IsBurned();
}

} // namespace game
