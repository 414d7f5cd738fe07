#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// Lets tiles be selected while its check holds, whatever tile is asked about.
class CanActivateIf final : public Effect
{
public:
    CanActivateIf();
    explicit CanActivateIf(std::shared_ptr<IProvidesValue<bool>> check);
    ~CanActivateIf() override;

    void Describe(engine::ObjectMapper& mapper);
    // The text shown on refusal; answers this effect.
    std::shared_ptr<CanActivateIf> OnFailShowError(std::string cantActivateReason);
    bool CanThisTileActivate(game::Tile* tile) const override;

    std::shared_ptr<IProvidesValue<bool>> Check;
};

} // namespace game
