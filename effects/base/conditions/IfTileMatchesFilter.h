#pragma once

#include "effects/base/IRequiresTarget.h"
#include "effects/base/TriggerEffect.h"
#include "model/TileFilter.h"

#include <memory>
#include <vector>

namespace game
{

// Applies its child to a target that every one of its filters accepts, asked in order and stopping
// at the first refusal.
class IfTileMatchesFilter final : public TriggerEffect, public IRequiresTarget
{
public:
    IfTileMatchesFilter();
    explicit IfTileMatchesFilter(std::shared_ptr<Effect> triggerEffect);
    IfTileMatchesFilter(std::shared_ptr<TileFilter> filter, std::shared_ptr<Effect> triggerEffect);
    IfTileMatchesFilter(std::vector<std::shared_ptr<TileFilter>> filters,
                        std::shared_ptr<Effect> triggerEffect);
    ~IfTileMatchesFilter() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    using TriggerEffect::Apply;
    bool Apply(game::Tile* target) override;

private:
    bool Accepts(game::Tile* target) const;

    std::shared_ptr<TileFilter> _tileFilter;
    std::vector<std::shared_ptr<TileFilter>> _tileFilters;
};

} // namespace game
