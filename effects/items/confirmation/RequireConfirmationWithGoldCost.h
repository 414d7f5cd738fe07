#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "effects/items/confirmation/ConfirmationButtonCommon.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// An accept button that costs gold. A press without enough gold is refused; otherwise the
// tile's effects apply at once and the gold is paid when the queued payment plays.
class RequireConfirmationWithGoldCost final : public ConfirmationButtonCommon
{
public:
    RequireConfirmationWithGoldCost();
    explicit RequireConfirmationWithGoldCost(int goldCost);
    explicit RequireConfirmationWithGoldCost(std::shared_ptr<IProvidesValue<int>> goldCost);
    ~RequireConfirmationWithGoldCost() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnActivate() override;

private:
    void PressStep();

    std::shared_ptr<IProvidesValue<int>> _goldCost;
};

} // namespace game
