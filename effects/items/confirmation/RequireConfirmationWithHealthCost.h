#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "effects/items/confirmation/ConfirmationButtonCommon.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// An accept button that costs hit points. The cost is fixed when the button appears; a press
// that would leave the hero at 0 is refused. The tile's effects apply at once and the blood is
// taken when the queued damage plays.
class RequireConfirmationWithHealthCost final : public ConfirmationButtonCommon
{
public:
    RequireConfirmationWithHealthCost();
    explicit RequireConfirmationWithHealthCost(int healthCost);
    explicit RequireConfirmationWithHealthCost(std::shared_ptr<IProvidesValue<int>> healthCost);
    ~RequireConfirmationWithHealthCost() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnActivate() override;

private:
    void PressStep(int cost);

    std::shared_ptr<IProvidesValue<int>> _healthCost;
};

} // namespace game
