#include "effects/base/providers/Subtraction.h"

#include "effects/base/providers/ConstantSupplier.h"
#include "engine/json/ObjectMapping.h"

#include <algorithm>
#include <utility>

namespace game
{

Subtraction::Subtraction() = default;

Subtraction::Subtraction(int a, std::shared_ptr<IProvidesValue<int>> b)
    : _a(std::make_shared<ValueProvider::ConstantSupplier>(a)), _b(std::move(b))
{
}

Subtraction::~Subtraction() = default;

void Subtraction::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("_a", _a);
    mapper.Field("_b", _b);
}

int Subtraction::Value() const
{
    const int a = _a != nullptr ? _a->Value() : 0;
    const int b = _b != nullptr ? _b->Value() : 0;
    return std::max(0, a - b);
}

} // namespace game
