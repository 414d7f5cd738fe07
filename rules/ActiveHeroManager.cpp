#include "rules/ActiveHeroManager.h"

namespace game
{

ActiveHeroManager& ActiveHeroManager::Instance()
{
    static ActiveHeroManager instance;
    return instance;
}

} // namespace game
