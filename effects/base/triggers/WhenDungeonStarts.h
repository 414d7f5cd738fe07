#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>

namespace game
{

// Applies its child once per dungeon when the dungeon starts, whether it hears the hook, the
// callback or both; the latch is cleared when the dungeon is completed. A trigger held by the
// dungeon or the run rather than by a tile lends its child a fresh empty tile under the global
// locator.
class WhenDungeonStarts final : public TriggerEffect
{
public:
    WhenDungeonStarts();
    explicit WhenDungeonStarts(std::shared_ptr<Effect> onTriggerEffect);
    ~WhenDungeonStarts() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnDungeonStarted() override;

    bool IsTriggered = false;

private:
    void Listen();

    // The tile lent to the child when this trigger has none; kept while the child may use it.
    std::shared_ptr<game::Tile> _standInTile;
};

} // namespace game
