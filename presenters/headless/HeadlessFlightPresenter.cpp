#include "presenters/headless/HeadlessFlightPresenter.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace game
{

engine::Vec3 HeadlessFlightPresenter::WorldPointOf(const engine::SceneObject& object) const
{
    return object.GetTransform().Position();
}

template <> FlightPresenter& PresenterSlot<FlightPresenter>::Headless()
{
    static HeadlessFlightPresenter headless;
    return headless;
}

} // namespace game
