#pragma once

#include "effects/base/IRequiresTarget.h"
#include "model/Effect.h"

#include <string>

namespace game
{

// Puts a tile straight into the belt, free: a fresh tile of the id, else (aimed at a target) a
// fresh copy of the target or the target itself. A full belt is the belt task's business.
class SpawnTileIntoBelt final : public Effect, public IRequiresTarget
{
public:
    SpawnTileIntoBelt();
    SpawnTileIntoBelt(std::string tileId, bool makeCopy);
    ~SpawnTileIntoBelt() override;

    void Describe(engine::ObjectMapper& mapper);
    IRequiresTarget* AsRequiresTarget() override { return this; }
    void Apply() override;
    bool Apply(game::Tile* target) override;

private:
    std::string _tileId;
    bool _makeCopy = false;
};

} // namespace game
