#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <memory>

namespace game
{

// Applies an effect to each tile a selector lists. Without a target the selector is read three
// times (each read computes afresh, so a random selector draws three times and the third list is
// walked) and a targeted per-target effect acts for the listed tile; with a target the selector is
// first handed that target and read once, and the per-target effect acts for this effect's tile.
class Select final : public game::Effect, public IRequiresTarget
{
public:
    Select();
    explicit Select(std::shared_ptr<game::Effect> validTargetSelector);
    ~Select() override;

    void Describe(engine::ObjectMapper& mapper);
    // Sets the effect applied to each target and answers this Select, which must be shared.
    std::shared_ptr<Select> AndApply(std::shared_ptr<game::Effect> targetedEffect);

    IRequiresTarget* AsRequiresTarget() override { return this; }
    void Apply() override;
    bool Apply(game::Tile* target) override;

    std::shared_ptr<game::Effect> ValidTargetSelector;
    std::shared_ptr<game::Effect> Effect;

private:
    // The unit a unit-taking effect is handed for a listed tile: the tile itself, or the fighting
    // companion when the tile is that companion's belt tile.
    static Unit* UnitFor(game::Tile* listed, bool substituteCompanion);
};

} // namespace game
