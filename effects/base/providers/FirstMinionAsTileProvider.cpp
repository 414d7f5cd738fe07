#include "effects/base/providers/FirstMinionAsTileProvider.h"

#include "core/GlobalProvider.h"
#include "model/Belt.h"
#include "model/Minion.h"

namespace game
{

std::shared_ptr<Tile> FirstMinionAsTileProvider::Value() const
{
    const Belt* belt = GlobalProvider::Provider().GetBelt();
    if (belt == nullptr)
    {
        return nullptr;
    }
    const auto minions = belt->Minions();
    return minions.empty() ? nullptr
                           : std::shared_ptr<Tile>(minions.front(), minions.front().get());
}

} // namespace game
