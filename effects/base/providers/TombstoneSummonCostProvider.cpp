#include "effects/base/providers/TombstoneSummonCostProvider.h"

namespace game
{

int ValueProvider::TombstoneSummonCostProvider::Value() const
{
    return 3;
}

} // namespace game
