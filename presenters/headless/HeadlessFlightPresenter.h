#pragma once

#include "presenters/FlightPresenter.h"

namespace game
{

// FlightPresenter with no screen: nothing is drawn and every wait ends at once.
class HeadlessFlightPresenter : public FlightPresenter
{
public:
    void FlySprite(const std::string& /*bundle*/, const std::string& /*spritePath*/,
                   const engine::SceneObject* /*source*/, engine::Vec3 /*destination*/,
                   float /*delaySeconds*/, const std::function<void()>& arrived) override
    {
        arrived();
    }
    engine::Vec3 WorldPointOf(const engine::SceneObject& object) const override;
    void FlyCard(Tile& /*tile*/, const engine::SceneObject* /*start*/,
                 const engine::SceneObject* /*destination*/,
                 const std::function<void()>& departed) override
    {
        departed();
    }
    void BeginGems() override {}
    void FlyGem(GemSource /*source*/, const Tile* /*tile*/, int /*gemNumber*/,
                const std::function<void()>& arrived, const std::function<void()>& next) override
    {
        arrived();
        next();
    }
    void EndGems(const std::function<void()>& done) override { done(); }
};

} // namespace game
