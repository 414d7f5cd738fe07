#include "effects/items/confirmation/Veteran.h"

#include "core/Timeline.h"
#include "core/View.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "model/Belt.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "presenters/TopBarPresenter.h"
#include "tasks/AddCoinsWithAnimationTask.h"
#include "tasks/RemoveTileInBeltTask.h"

#include <memory>

namespace game
{

Veteran::Veteran() = default;

Veteran::~Veteran()
{
    ActionViews::Get().HideButton(_confirmButton);
}

void Veteran::OnActivate()
{
    Effect::OnActivate();
    Tile* tile = GetTile();
    if (tile == nullptr)
    {
        return;
    }
    ActionViews& views = ActionViews::Get();
    views.HideButton(_confirmButton);
    std::weak_ptr<Effect> self = weak_from_this();
    // The press trades the tile at once: this button shares no debounce with the others.
    _confirmButton =
        views.ShowButtonAbove(*tile, CoreUiAssetsLoader::ACCEPT_BUTTON, BUTTON_RAISE, {},
                              [self]
                              {
                                  if (const auto effect = self.lock())
                                  {
                                      effect->Apply();
                                  }
                              });
}

void Veteran::OnDeactivate()
{
    Effect::OnDeactivate();
    ActionViews::Get().HideButton(_confirmButton);
    _confirmButton = 0;
}

void Veteran::Apply()
{
    const std::shared_ptr<Tile> tile = KeepAlive(GetTile());
    Belt* belt = actions::DungeonBelt();
    if (tile == nullptr || _isTraded)
    {
        return;
    }
    _isTraded = true;
    Timeline& timeline = Timeline::Instance();
    // The coins fly from the card to the top bar's gold, one gold as each lands.
    View* card = tile->GetView();
    timeline.QueueAction(std::make_shared<AddCoinsWithAnimationTask>(
        XP_AMOUNT, actions::DungeonHero(), card != nullptr ? &card->Object() : nullptr,
        TopBarPresenter::Get().GoldIcon()));
    if (belt != nullptr)
    {
        timeline.QueueAction(std::make_shared<RemoveTileInBeltTask>(belt, tile.get()));
    }
}

} // namespace game
