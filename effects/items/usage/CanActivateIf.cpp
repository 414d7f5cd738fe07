#include "effects/items/usage/CanActivateIf.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

CanActivateIf::CanActivateIf() = default;

CanActivateIf::CanActivateIf(std::shared_ptr<IProvidesValue<bool>> check) : Check(std::move(check))
{
}

CanActivateIf::~CanActivateIf() = default;

void CanActivateIf::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("Check", Check);
}

std::shared_ptr<CanActivateIf> CanActivateIf::OnFailShowError(std::string cantActivateReason)
{
    CantActivateReason = std::move(cantActivateReason);
    return std::static_pointer_cast<CanActivateIf>(shared_from_this());
}

bool CanActivateIf::CanThisTileActivate(game::Tile* /*tile*/) const
{
    return Check == nullptr || Check->Value();
}

} // namespace game
