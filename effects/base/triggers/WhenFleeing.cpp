#include "effects/base/triggers/WhenFleeing.h"

#include "engine/json/ObjectMapping.h"

#include <utility>

namespace game
{

WhenFleeing::WhenFleeing()
{
    FleeAction = [this] { Apply(); };
}

WhenFleeing::WhenFleeing(std::shared_ptr<Effect> onFleeEffect) : WhenFleeing()
{
    OnFleeEffect = std::move(onFleeEffect);
}

WhenFleeing::~WhenFleeing() = default;

void WhenFleeing::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("OnFleeEffect", OnFleeEffect);
}

void WhenFleeing::Apply()
{
    if (OnFleeEffect != nullptr)
    {
        OnFleeEffect->SetTile(GetTile());
        OnFleeEffect->Apply();
    }
}

} // namespace game
