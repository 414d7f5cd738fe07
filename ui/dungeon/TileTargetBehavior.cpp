#include "ui/dungeon/TileTargetBehavior.h"

#include "core/View.h"
#include "engine/SceneObject.h"

namespace game
{

void TileTargetBehavior::OnPointerUp(const engine::PointerEventData& /*event*/)
{
    RaiseTargeted();
}

void TileTargetBehavior::RaiseTargeted()
{
    Targeted.Raise(Object().GetComponent<View>());
}

} // namespace game
