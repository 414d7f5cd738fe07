#include "effects/base/providers/ConstantMinusHealthLostThisDungeon.h"

#include "engine/json/ObjectMapping.h"

namespace game
{

ValueProvider::ConstantMinusHealthLostThisDungeon::ConstantMinusHealthLostThisDungeon() = default;

ValueProvider::ConstantMinusHealthLostThisDungeon::ConstantMinusHealthLostThisDungeon(
    int startingConstant)
    : _constant(startingConstant)
{
}

ValueProvider::ConstantMinusHealthLostThisDungeon::~ConstantMinusHealthLostThisDungeon() = default;

void ValueProvider::ConstantMinusHealthLostThisDungeon::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("_constant", _constant);
}

int ValueProvider::ConstantMinusHealthLostThisDungeon::Value() const
{
    return _constant;
}

} // namespace game
