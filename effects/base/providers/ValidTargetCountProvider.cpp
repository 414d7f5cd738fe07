#include "effects/base/providers/ValidTargetCountProvider.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

ValidTargetCountProvider::ValidTargetCountProvider() = default;

ValidTargetCountProvider::ValidTargetCountProvider(std::shared_ptr<Effect> validTargets)
    : ValidTargetEffect(std::move(validTargets))
{
}

ValidTargetCountProvider::~ValidTargetCountProvider() = default;

void ValidTargetCountProvider::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("ValidTargetEffect", ValidTargetEffect);
}

int ValidTargetCountProvider::Value() const
{
    return ValidTargetEffect != nullptr ? static_cast<int>(ValidTargetEffect->ValidTargets().size())
                                        : 0;
}

} // namespace game
