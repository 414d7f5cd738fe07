#include "effects/base/providers/RandomTrap.h"

#include "core/GlobalProvider.h"
#include "model/GameState.h"
#include "rules/TileUtil.h"

namespace game
{

std::string RandomTrap::Value() const
{
    GameState* meta = GlobalProvider::Provider().Meta();
    engine::Random* rng = meta != nullptr ? &meta->Rng : nullptr;
    return TileUtil::RandomTrap(rng);
}

} // namespace game
