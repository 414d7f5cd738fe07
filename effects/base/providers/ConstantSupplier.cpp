#include "effects/base/providers/ConstantSupplier.h"

#include "engine/json/ObjectMapping.h"

namespace game
{

void ValueProvider::ConstantSupplier::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("_value", _value);
}

} // namespace game
