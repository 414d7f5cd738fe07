#include "effects/base/providers/Greater.h"

#include "effects/base/providers/ConstantSupplier.h"
#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

ValueProvider::Greater::Greater() = default;

ValueProvider::Greater::Greater(int largerValue)
    : LargerValue(std::make_shared<ConstantSupplier>(largerValue))
{
}

ValueProvider::Greater::Greater(std::shared_ptr<IProvidesValue<int>> intProvider)
    : LargerValue(std::move(intProvider))
{
}

ValueProvider::Greater::~Greater() = default;

void ValueProvider::Greater::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("LargerValue", LargerValue);
    mapper.Field("SmallerValue", SmallerValue);
}

bool ValueProvider::Greater::Value() const
{
    return LargerValue != nullptr && LargerValue->Value() > SmallerValue;
}

std::shared_ptr<ValueProvider::Greater> ValueProvider::Greater::Than(int smallerValue)
{
    SmallerValue = smallerValue;
    return shared_from_this();
}

} // namespace game
