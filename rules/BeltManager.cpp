#include "rules/BeltManager.h"

namespace game
{

BeltManager& BeltManager::Instance()
{
    static BeltManager instance;
    return instance;
}

} // namespace game
