#include "effects/items/confirmation/ConfirmationButtonCommon.h"

#include "core/DebounceHelper.h"
#include "core/Timeline.h"
#include "model/Ability.h"
#include "model/Belt.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"

#include <memory>
#include <utility>

namespace game
{

ConfirmationButtonCommon::ConfirmationButtonCommon() = default;

ConfirmationButtonCommon::~ConfirmationButtonCommon()
{
    // Only a shown button is hidden: tiles kept for the whole process (the catalogue's
    // enumeration) are destroyed after the views at exit.
    if (_confirmButton != 0)
    {
        ActionViews::Get().HideButton(_confirmButton);
    }
}

void ConfirmationButtonCommon::QueueNoLongerInProgress()
{
    std::weak_ptr<Effect> self = weak_from_this();
    Timeline::Instance().QueueAction(
        [self]
        {
            if (const auto effect = self.lock())
            {
                static_cast<ConfirmationButtonCommon&>(*effect)._isInProgress = false;
            }
        });
}

void ConfirmationButtonCommon::OnDeactivate()
{
    Effect::OnDeactivate();
    ActionViews::Get().HideButton(_confirmButton);
    _confirmButton = 0;
}

void ConfirmationButtonCommon::ShowButton(const std::string& buttonAsset, const std::string& label,
                                          std::function<void()> pressStep)
{
    Tile* tile = GetTile();
    if (tile == nullptr)
    {
        return;
    }
    ActionViews& views = ActionViews::Get();
    views.HideButton(_confirmButton);
    std::weak_ptr<Effect> self = weak_from_this();
    _confirmButton =
        views.ShowButtonAbove(*tile, buttonAsset, BUTTON_RAISE, label,
                              [self, step = std::move(pressStep)]
                              {
                                  // The button may outlive a press that removed the tile and its
                                  // effects.
                                  if (self.expired())
                                  {
                                      return;
                                  }
                                  DebounceHelper::Instance().Debounce(DEBOUNCE_KEY, step);
                              });
}

void ConfirmationButtonCommon::AnnounceUse(const Belt* belt) const
{
    Tile* tile = GetTile();
    if (tile == nullptr)
    {
        return;
    }
    if (belt != nullptr)
    {
        belt->DoForOtherTiles(tile, [tile](const std::shared_ptr<Tile>& other)
                              { other->NotifyAbilityUsed(tile); });
    }
    if (Ability* ability = tile->AsAbility())
    {
        Effect::NotifyOnAbilityUsed(ability);
    }
}

} // namespace game
