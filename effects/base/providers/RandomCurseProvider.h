#pragma once

#include "effects/base/providers/IProvidesValue.h"

#include <memory>

namespace game
{

class Effect;
class Tile;

// A new random curse, drawn with the run's generator reached through its parent effect's tile and
// built under that tile's locator (else the global one). Built without a parent, it makes its own,
// a plain effect on an empty tile under the global locator, so that it too draws from the run.
class RandomCurseProvider final : public IProvidesValue<std::shared_ptr<Tile>>
{
public:
    RandomCurseProvider();
    explicit RandomCurseProvider(Effect* parent);
    ~RandomCurseProvider() override;

    std::shared_ptr<Tile> Value() const override;

    // The effect that holds this provider; not saved.
    Effect* Parent = nullptr;

private:
    std::shared_ptr<Effect> _ownParent;
    std::shared_ptr<game::Tile> _ownParentTile;
};

} // namespace game
