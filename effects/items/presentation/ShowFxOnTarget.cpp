#include "effects/items/presentation/ShowFxOnTarget.h"

#include "engine/json/ObjectMapping.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"

#include <utility>

namespace game
{

ShowFxOnTarget::ShowFxOnTarget() = default;

ShowFxOnTarget::ShowFxOnTarget(std::string fxPath) : _fxPath(std::move(fxPath)) {}

ShowFxOnTarget::ShowFxOnTarget(std::string fxPath,
                               std::shared_ptr<IProvidesValue<std::shared_ptr<game::Tile>>> target)
    : _fxPath(std::move(fxPath)), _target(std::move(target))
{
}

ShowFxOnTarget::~ShowFxOnTarget() = default;

void ShowFxOnTarget::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_fxPath", _fxPath);
    mapper.Field("_target", _target);
}

void ShowFxOnTarget::Apply()
{
    if (_target == nullptr)
    {
        return;
    }
    if (const std::shared_ptr<game::Tile> tile = _target->Value())
    {
        ActionViews::Get().ShowFxOnTile(*tile, _fxPath);
    }
}

bool ShowFxOnTarget::Apply(game::Tile* target)
{
    if (target != nullptr)
    {
        ActionViews::Get().ShowFxOnTile(*target, _fxPath);
    }
    return true;
}

} // namespace game
