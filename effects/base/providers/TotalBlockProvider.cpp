#include "effects/base/providers/TotalBlockProvider.h"

#include "core/GlobalProvider.h"
#include "rules/HeroUtil.h"

namespace game
{

int TotalBlockProvider::Value() const
{
    return HeroUtil::EquippedArmorAmount(&GlobalProvider::Provider());
}

} // namespace game
