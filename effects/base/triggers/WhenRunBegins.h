#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child when a run begins, lending it a fresh empty tile under the global locator.
class WhenRunBegins final : public TriggerEffect
{
public:
    WhenRunBegins();
    explicit WhenRunBegins(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenRunBegins() override;

    void OnBeginRun(Provider* context) override;

private:
    // The tile lent to the child; kept while the child may use it.
    std::shared_ptr<game::Tile> _standInTile;
};

} // namespace game
