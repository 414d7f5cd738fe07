#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/providers/IProvidesValue.h"
#include "model/Effect.h"

#include <memory>
#include <string>

namespace game
{

// Shows a visual effect on its target's card, or, applied without a target, on the tile its
// provider names.
class ShowFxOnTarget final : public Effect, public IRequiresTarget
{
public:
    ShowFxOnTarget();
    explicit ShowFxOnTarget(std::string fxPath);
    ShowFxOnTarget(std::string fxPath,
                   std::shared_ptr<IProvidesValue<std::shared_ptr<game::Tile>>> target);
    ~ShowFxOnTarget() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    void Apply() override;
    bool Apply(game::Tile* target) override;

private:
    std::string _fxPath;
    std::shared_ptr<IProvidesValue<std::shared_ptr<game::Tile>>> _target;
};

} // namespace game
