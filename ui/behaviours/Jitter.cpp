#include "ui/behaviours/Jitter.h"

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace game
{
namespace
{
constexpr int START_INTENSITY = 6;
}

void Jitter::OnStart()
{
    _root = GetTransform().Position();
    Intensity = START_INTENSITY;
}

void Jitter::OnUpdate()
{
    const float t = static_cast<float>(GetTime().DeltaTime());
    _timeSinceLastJitter += t;
    if (_timeSinceLastJitter > TIME_BETWEEN_JITTER)
    {
        _timeSinceLastJitter = 0.0f;
        // The engine's own generator, not the run's: a shake must not change what the run draws.
        engine::Random& random = Scenes().GetEngine().GetTweens().GetRandom();
        const int range = std::max(0, Intensity);
        const int a = random.Next(range);
        const int b = random.Next(2);
        const int c = random.Next(range);
        const int d = random.Next(2);
        engine::Transform& transform = GetTransform();
        transform.SetPosition({_root.x - static_cast<float>(a * b),
                               _root.y - static_cast<float>(c * d), transform.Position().z});
    }
    else
    {
        // Counted twice between jumps, which halves the pause in effect.
        _timeSinceLastJitter += t;
    }
}

} // namespace game
