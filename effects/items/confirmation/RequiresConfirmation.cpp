#include "effects/items/confirmation/RequiresConfirmation.h"

#include "core/Timeline.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Belt.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "tasks/ExhaustTileTask.h"
#include "tasks/SelectTileInBeltTask.h"

#include <memory>

namespace game
{

namespace
{

constexpr float TOOLTIP_SECONDS = 0.5f;

} // namespace

RequiresConfirmation::RequiresConfirmation() = default;

RequiresConfirmation::RequiresConfirmation(bool dontApplyEffects)
    : _dontApplyEffects(dontApplyEffects)
{
}

RequiresConfirmation::~RequiresConfirmation() = default;

void RequiresConfirmation::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_dontApplyEffects", _dontApplyEffects);
}

void RequiresConfirmation::OnActivate()
{
    Effect::OnActivate();
    Belt* belt = actions::CurrentBelt();
    if (belt == nullptr || !belt->IsTileSelected(GetTile()) || IsInProgress())
    {
        return;
    }
    _belt = belt;
    ShowButton(CoreUiAssetsLoader::ACCEPT_BUTTON, {}, [this] { PressStep(); });
}

void RequiresConfirmation::PressStep()
{
    // The belt of the selection, as long as it is still one the player can use.
    Belt* belt = _belt;
    if (belt != actions::CurrentBelt() && belt != actions::DungeonBelt())
    {
        return;
    }
    const std::shared_ptr<Tile> tile = KeepAlive(GetTile());
    if (tile == nullptr || IsInProgress())
    {
        return;
    }
    // On the tile's last charge the exhaustion takes it off the belt at once when nothing else
    // waits, and the deselection lets the targeted effect drop this button: held until the press
    // is done.
    const std::shared_ptr<Effect> self = weak_from_this().lock();
    MarkInProgress();
    ExhaustTileTask::Execute(tile.get(), belt, {});
    if (!_dontApplyEffects)
    {
        tile->ApplyEffects();
    }
    if (AfterActivateTask)
    {
        AfterActivateTask();
    }
    AnnounceUse(belt);
    Timeline::Instance().QueueAction(std::make_shared<SelectTileInBeltTask>(tile, belt, false));
    ActionViews::Get().ShowTooltip(*tile, TOOLTIP_SECONDS);
    QueueNoLongerInProgress();
}

} // namespace game
