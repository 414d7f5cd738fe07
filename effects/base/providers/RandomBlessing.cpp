#include "effects/base/providers/RandomBlessing.h"

#include "core/Provider.h"
#include "model/CurrentRun.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Tile.h"
#include "rules/TileUtil.h"

namespace game
{

RandomBlessing::RandomBlessing() = default;

RandomBlessing::RandomBlessing(Effect* parent) : Parent(parent) {}

RandomBlessing::~RandomBlessing() = default;

std::string RandomBlessing::Value() const
{
    const game::Tile* tile = Parent != nullptr ? Parent->GetTile() : nullptr;
    const Provider* provider = tile != nullptr ? tile->Provider : nullptr;
    GameState* meta = provider != nullptr ? provider->Meta() : nullptr;
    // A blessing drawn without a parent tile (a perk's form change) still comes from the run's
    // generator, so that a replayed seed converts the curses into the same blessings.
    if (meta == nullptr)
    {
        meta = CurrentRun::Meta();
    }
    engine::Random* rng = meta != nullptr ? &meta->Rng : nullptr;
    const auto blessing = TileUtil::RandomBlessing(rng);
    return blessing != nullptr ? blessing->Id : std::string();
}

} // namespace game
