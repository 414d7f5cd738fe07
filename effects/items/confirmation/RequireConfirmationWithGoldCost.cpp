#include "effects/items/confirmation/RequireConfirmationWithGoldCost.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "core/Timeline.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "tasks/ExhaustTileTask.h"
#include "tasks/PayCoinsTask.h"
#include "tasks/SelectTileInBeltTask.h"
#include "text/strings/Yorwen.h"

#include <string>
#include <utility>

namespace game
{

RequireConfirmationWithGoldCost::RequireConfirmationWithGoldCost() = default;

RequireConfirmationWithGoldCost::RequireConfirmationWithGoldCost(int goldCost)
    : _goldCost(actions::Constant(goldCost))
{
}

RequireConfirmationWithGoldCost::RequireConfirmationWithGoldCost(
    std::shared_ptr<IProvidesValue<int>> goldCost)
    : _goldCost(std::move(goldCost))
{
}

RequireConfirmationWithGoldCost::~RequireConfirmationWithGoldCost() = default;

void RequireConfirmationWithGoldCost::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_goldCost", _goldCost);
}

void RequireConfirmationWithGoldCost::OnActivate()
{
    Effect::OnActivate();
    ShowButton(CoreUiAssetsLoader::ConfirmButtonWithGoldCost,
               "-" + std::to_string(actions::ValueOr(_goldCost, 0)), [this] { PressStep(); });
}

void RequireConfirmationWithGoldCost::PressStep()
{
    const std::shared_ptr<Tile> tile = KeepAlive(GetTile());
    Provider* provider = ProviderOf(tile.get());
    if (provider == nullptr)
    {
        provider = &GlobalProvider::Provider();
    }
    DungeonState* dungeon = provider->Dungeon();
    if (tile == nullptr || dungeon == nullptr)
    {
        return;
    }
    if (dungeon->Gold < actions::ValueOr(_goldCost, 0))
    {
        ActionViews::Get().ShowToast(StringResource::Yorwen::NotEnoughGold);
        return;
    }
    if (IsInProgress())
    {
        return;
    }
    MarkInProgress();
    Timeline& timeline = Timeline::Instance();
    std::weak_ptr<Effect> self = weak_from_this();
    timeline.QueueAction(
        [self, dungeon]
        {
            const auto effect = self.lock();
            if (effect != nullptr && dungeon == CurrentRun::Dungeon())
            {
                const auto& button = static_cast<const RequireConfirmationWithGoldCost&>(*effect);
                PayCoinsTask::Execute(dungeon, actions::ValueOr(button._goldCost, 0));
            }
        });
    tile->ApplyEffects();
    timeline.QueueAction(std::make_shared<ExhaustTileTask>(tile, actions::CurrentBelt(), ""));
    Belt* belt = provider->GetBelt();
    AnnounceUse(belt);
    if (belt != nullptr)
    {
        timeline.QueueAction(std::make_shared<SelectTileInBeltTask>(tile, belt, false));
    }
    QueueNoLongerInProgress();
}

} // namespace game
