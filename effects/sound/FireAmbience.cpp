#include "effects/sound/FireAmbience.h"

#include "audio/AmbienceLoop.h"
#include "audio/Sounds.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "model/buffs/Burn.h"

#include <vector>

namespace game
{
namespace
{

bool IsBurn(const Buff* buff)
{
    return dynamic_cast<const Burn*>(buff) != nullptr;
}

std::vector<Monster*> BurningMonsters()
{
    std::vector<Monster*> burning;
    const DungeonState* dungeon = CurrentRun::Dungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr)
    {
        return burning;
    }
    for (const auto& tile : dungeon->Board->AllMonsters())
    {
        Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
        if (monster != nullptr && monster->IsBurned())
        {
            burning.push_back(monster);
        }
    }
    return burning;
}

} // namespace

FireAmbience::FireAmbience()
{
    Id = "FireAmbience";
    OnBuffAppliedToMonsterAction = [this](Monster*, Buff* buff)
    {
        if (IsBurn(buff))
        {
            StartLoop();
        }
    };
    OnGameResumeAction = [this]
    {
        if (!BurningMonsters().empty())
        {
            StartLoop();
        }
    };
    OnMonsterDeathAction = [this](Monster* monster) { StopIfNecessary(monster); };
    TileAddedToDungeon = [this](Tile* tile)
    {
        Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
        if (monster != nullptr && monster->IsBurned())
        {
            StartLoop();
        }
        else
        {
            StopIfNecessary(nullptr);
        }
    };
    OnPlayerDeathAction = [this] { StopLoop(); };
    OnSceneNavigationAction = [this] { StopLoop(); };
}

void FireAmbience::OnBuffRemovedFromMonster(Monster* monster, Buff* buff)
{
    if (IsBurn(buff))
    {
        StopIfNecessary(monster);
    }
}

void FireAmbience::StartLoop()
{
    AmbienceLoop::Start(_fireAmbience, Sounds::AMB_FIRE);
}

void FireAmbience::StopLoop()
{
    AmbienceLoop::Stop(_fireAmbience);
}

void FireAmbience::StopIfNecessary(Monster* updatedMonster)
{
    if (CurrentRun::Dungeon() == nullptr)
    {
        StopLoop();
        return;
    }
    const std::vector<Monster*> burning = BurningMonsters();
    const bool onlyTheUpdatedOne = burning.size() == 1 && burning.front() == updatedMonster;
    if (burning.empty() || onlyTheUpdatedOne)
    {
        StopLoop();
    }
}

} // namespace game
