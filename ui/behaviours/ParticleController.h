#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace game
{

// Removes a short-lived effect object three seconds after it starts, whatever it shows.
class ParticleController : public engine::Component
{
public:
    static constexpr double LIFETIME = 1.0 * 3.0;

protected:
    void OnStart() override;

private:
    engine::Routine DestroyAfterLifetime();
};

} // namespace game
