#include "effects/items/companion/LevelUpCompanion.h"

#include "effects/items/minions/MinionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Companion.h"
#include "model/CurrentRun.h"
#include "rules/DungeonUtil.h"
#include "text/strings/Errors.h"

namespace game
{

LevelUpCompanion::LevelUpCompanion() = default;

LevelUpCompanion::LevelUpCompanion(int level) : Level(level) {}

LevelUpCompanion::~LevelUpCompanion() = default;

void LevelUpCompanion::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Level", Level);
}

Companion* LevelUpCompanion::TargetCompanion() const
{
    if (Companion* fighting = minions::ActiveCompanion())
    {
        return fighting;
    }
    return minions::FirstCompanionIn(minions::HeroBeltOf(GetTile()));
}

bool LevelUpCompanion::CanThisTileActivate(game::Tile* /*tile*/) const
{
    if (CurrentRun::Dungeon() == nullptr || DungeonUtil::IsCurrentDungeonCompleted())
    {
        return false;
    }
    const Companion* companion = TargetCompanion();
    return companion != nullptr && companion->Level >= Level;
}

std::string LevelUpCompanion::GetCantActivateReason() const
{
    return StringResource::Errors::CompanionLevelUp;
}

void LevelUpCompanion::Apply()
{
    if (Companion* companion = TargetCompanion())
    {
        companion->LevelUp();
    }
}

} // namespace game
