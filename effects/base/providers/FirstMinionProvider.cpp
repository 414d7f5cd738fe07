#include "effects/base/providers/FirstMinionProvider.h"

#include "core/GlobalProvider.h"
#include "model/Belt.h"
#include "model/Minion.h"

namespace game
{

Unit* FirstMinionProvider::Value() const
{
    const Belt* belt = GlobalProvider::Provider().GetBelt();
    if (belt == nullptr)
    {
        return nullptr;
    }
    const auto minions = belt->Minions();
    return minions.empty() ? nullptr : minions.front().get();
}

} // namespace game
