#include "effects/items/trinkets/DragonsGold.h"

#include "core/ActionTask.h"
#include "core/Timeline.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Board.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "tasks/AddCoinsTask.h"
#include "tasks/RemoveTileFromBoardTask.h"
#include "text/StringResource.h"
#include "text/strings/Items.h"

#include <memory>

namespace game
{

DragonsGold::DragonsGold() = default;

DragonsGold::~DragonsGold() = default;

void DragonsGold::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("GOLD", GOLD);
}

bool DragonsGold::Apply(game::Tile* target)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (target == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return target != nullptr && target->AsItem() != nullptr;
    }
    std::shared_ptr<game::Tile> kept = KeepAlive(target);
    const int gold = GOLD;
    Timeline& timeline = Timeline::Instance();
    timeline.QueueAction(std::make_shared<ActionTask>(
        [kept, gold]
        {
            AddCoinsTask::Execute(gold, CurrentRun::Dungeon(), true);
            ActionViews::Get().ShowSpinningSprites(*kept, gold, "");
        }));
    const int index = dungeon->Board->IndexOfTile(target);
    if (index >= 0)
    {
        timeline.QueueAction(
            std::make_shared<RemoveTileFromBoardTask>(index, dungeon->Board.get(), true, true));
    }
    return target->AsItem() != nullptr;
}

void DragonsGold::OnAddedToDungeon(game::Tile* /*tile*/)
{
    actions::SyncTileView(GetTile());
}

std::string DragonsGold::Description() const
{
    return StringResource::Format(StringResource::Items::DRAGONS_GOLD_DESCRIPTION, GOLD);
}

} // namespace game
