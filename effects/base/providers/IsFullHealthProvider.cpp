#include "effects/base/providers/IsFullHealthProvider.h"

#include "core/GlobalProvider.h"
#include "model/Hero.h"

namespace game
{

bool IsFullHealthProvider::Value() const
{
    const Hero* hero = GlobalProvider::Provider().GetHero();
    return hero != nullptr && hero->IsFullHealth();
}

} // namespace game
