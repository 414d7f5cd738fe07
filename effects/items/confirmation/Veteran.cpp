#include "effects/items/confirmation/Veteran.h"

#include "core/DebounceHelper.h"
#include "core/Timeline.h"
#include "core/assets/loaders/CoreUiAssetsLoader.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/confirmation/ConfirmationButtonCommon.h"
#include "model/Belt.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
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
    _confirmButton = views.ShowButtonAbove(
        *tile, CoreUiAssetsLoader::ACCEPT_BUTTON, BUTTON_RAISE, {},
        [self]
        {
            DebounceHelper::Instance().Debounce(ConfirmationButtonCommon::DEBOUNCE_KEY,
                                                [self]
                                                {
                                                    if (const auto effect = self.lock())
                                                    {
                                                        effect->Apply();
                                                    }
                                                });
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
    // TODO: the coins fly from the card to the top bar's experience icon once the dungeon
    // views exist; until then they are gained without a source or destination to fly between.
    timeline.QueueAction(std::make_shared<AddCoinsWithAnimationTask>(
        XP_AMOUNT, actions::DungeonHero(), nullptr, nullptr));
    if (belt != nullptr)
    {
        timeline.QueueAction(std::make_shared<RemoveTileInBeltTask>(belt, tile.get()));
    }
}

} // namespace game
