#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// A condition on its own tile only: the tile may be selected while the condition holds, and
// every other tile is let through.
class CanThisTileActivateEffect final : public Effect
{
public:
    CanThisTileActivateEffect();
    CanThisTileActivateEffect(std::shared_ptr<IProvidesValue<bool>> boolProvider,
                              std::string errorMessage);
    ~CanThisTileActivateEffect() override;

    void Describe(engine::ObjectMapper& mapper);
    bool CanThisTileActivate(game::Tile* tile) const override;
    std::string GetCantActivateReason() const override;

    std::shared_ptr<IProvidesValue<bool>> BoolProvider;
    std::string ErrorMessage;
};

} // namespace game
