#include "effects/base/composites/CloneTarget.h"

#include "core/View.h"
#include "engine/Guid.h"
#include "engine/SceneObject.h"
#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"
#include "model/TileExt.h"

#include <utility>

namespace game
{

CloneTarget::CloneTarget() = default;

CloneTarget::CloneTarget(std::shared_ptr<Effect> triggerEffect, bool isHeadless)
    : TriggerEffect(std::move(triggerEffect)), IsHeadless(isHeadless)
{
}

CloneTarget::~CloneTarget() = default;

void CloneTarget::Describe(engine::ObjectMapper& mapper)
{
    TriggerEffect::Describe(mapper);
    mapper.Field("IsHeadless", IsHeadless);
}

bool CloneTarget::Apply(game::Tile* target)
{
    if (OnTriggerEffect == nullptr)
    {
        return false;
    }
    OnTriggerEffect->SetTile(target);
    const std::shared_ptr<game::Tile> copy = TileExt::Clone(target);
    if (copy == nullptr)
    {
        return true;
    }
    if (IsHeadless)
    {
        if (View* view = copy->GetView())
        {
            view->Object().SetActive(false);
            view->Detach();
        }
    }
    copy->Guid = engine::NewGuid();
    copy->IsSpawned = true;
    if (IRequiresTarget* targeted = OnTriggerEffect->AsRequiresTarget())
    {
        targeted->Apply(copy.get());
    }
    return true;
}

} // namespace game
