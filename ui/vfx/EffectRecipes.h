#pragma once

#include "engine/particles/ParticleSettings.h"
#include "ui/vfx/EffectSprites.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class ParticleSystem;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// One emitter of an effect and the picture its particles show.
struct EffectLayer
{
    engine::ParticleSettings settings;
    ParticleShape shape = ParticleShape::SoftDot;
    int sortingOrder = 0;
};

// The particles of one visual effect of the effects pack, by its template name ("fire",
// "ice", "poison", ...). Every effect is a short burst that is over well within the two
// seconds an effect is shown for.
struct EffectRecipe
{
    std::string name;
    std::vector<EffectLayer> layers;
};

// The game's particle effects: a recipe per effect template, and the particle system that
// plays one on a scene object.
class EffectRecipes
{
public:
    // In the order of the effects pack's name table.
    static std::span<const EffectRecipe> All();
    // None for a name without a recipe.
    static const EffectRecipe* Find(std::string_view name);

    // Gives the object the effect's particle system, seeded; it plays whenever the object is
    // enabled, and once its particles are over it turns the object off, which hands a pooled
    // effect back to its pool.
    static engine::ParticleSystem& Attach(engine::SceneObject& object, const EffectRecipe& recipe,
                                          std::int32_t seed);
    // A new object named after the effect, playing it; none, with an error naming the effect,
    // when there is no such effect.
    static engine::SceneObject* Create(engine::SceneManager& scenes, std::string_view name,
                                       std::int32_t seed);
};

} // namespace game
