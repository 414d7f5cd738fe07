#include "effects/base/providers/IfValueGreater.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

IfValueGreater::IfValueGreater() = default;

IfValueGreater::IfValueGreater(std::shared_ptr<IProvidesValue<int>> a, int b)
    : _a(std::move(a)), _b(b)
{
}

IfValueGreater::~IfValueGreater() = default;

void IfValueGreater::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("_a", _a);
    mapper.Field("_b", _b);
}

bool IfValueGreater::Value() const
{
    return _a != nullptr && _a->Value() > _b;
}

} // namespace game
