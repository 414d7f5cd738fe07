#include "effects/items/armor/ApprenticeHat.h"

#include "audio/Sounds.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Ability.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "presenters/ActionViews.h"

namespace game
{

namespace
{

constexpr float PING_SCALE = 2.0f;

} // namespace

ApprenticeHat::ApprenticeHat() = default;

ApprenticeHat::~ApprenticeHat() = default;

void ApprenticeHat::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("BASE_COST", BASE_COST);
}

void ApprenticeHat::OnThisTileAcquired()
{
    const DungeonState* dungeon = CurrentRun::Dungeon();
    const game::Tile* hat = GetTile();
    if (hat == nullptr || dungeon == nullptr || dungeon->Board == nullptr ||
        dungeon->Board->IndexOfTile(hat) == -1)
    {
        return;
    }
    for (const auto& tile : dungeon->Board->AdjacentTiles(hat))
    {
        Ability* ability = tile != nullptr ? tile->AsAbility() : nullptr;
        if (ability != nullptr && ability->IsReplaceable && !ability->IsCurse)
        {
            ability->Cost = BASE_COST;
            actions::SyncTileView(ability);
            ActionViews::Get().ShowPing(*ability, PING_SCALE);
        }
    }
    ActionViews::Get().PlaySound(Sounds::BUFF_COST_REDUCED);
}

} // namespace game
