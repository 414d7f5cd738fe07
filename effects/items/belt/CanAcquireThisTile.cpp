#include "effects/items/belt/CanAcquireThisTile.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

CanAcquireThisTile::CanAcquireThisTile() = default;

CanAcquireThisTile::CanAcquireThisTile(std::shared_ptr<IProvidesValue<bool>> condition,
                                       std::string cantAcquireReason)
    : Condition(std::move(condition)), Reason(std::move(cantAcquireReason))
{
}

CanAcquireThisTile::~CanAcquireThisTile() = default;

void CanAcquireThisTile::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Condition", Condition);
    mapper.Field("Reason", Reason);
}

bool CanAcquireThisTile::CanAcquire() const
{
    return Condition != nullptr && Condition->Value();
}

std::string CanAcquireThisTile::CantAcquireReason() const
{
    return Reason;
}

} // namespace game
