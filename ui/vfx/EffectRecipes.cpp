/*
 * Builds a fixed table of named particle effects and turns an entry into a live scene object. Each
 * effect is a list of layers written as a chain of calls on a small builder, which converts itself
 * into plain layer data and works out a particle cap as it does so. The table is made on the first
 * request and then shared, unchanged, by every later lookup. Creating an effect looks its name up,
 * makes an object and gives it one particle system with an emitter per layer. Sprites are fetched
 * only at that last step, so the table itself holds just shapes and numbers.
 */
#include "ui/vfx/EffectRecipes.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

namespace game
{
namespace
{

using engine::Color;
using engine::Gradient;
using engine::LifeCurve;
using engine::LifeCurveKey;

// Alpha defaults to 1, so a colour is opaque unless a fourth number is given, as in the thin smoke
// of "fire" with 0.35.
constexpr Color Rgb(float r, float g, float b, float a = 1.0f)
{
    return {r, g, b, a};
}

// Reads a layer as a sentence: what it shows, when it emits, how its particles move and age.
class Layer
{
public:
    // Two different shapes meet in this class: the one given here picks the sprite of each
    // particle, while Circle, Ring and Box pick the area the particles start from.
    explicit Layer(ParticleShape shape)
    {
        _layer.shape = shape;
        // The emission lasts as long as its bursts and streams ask for, no longer.
        _layer.settings.duration = 0.0;
    }

    // Bursts add up: each call appends one, and the duration stretches to the latest.
    // Burst(12).Burst(8, 0.12) leaves two bursts and a duration of 0.12. Like the other steps it
    // returns the builder itself, which in these recipes is a temporary, so a chain has to become
    // an EffectLayer within the same expression and must not be kept by reference.
    Layer& Burst(int count, double at = 0.0)
    {
        _layer.settings.bursts.push_back({at, count});
        _layer.settings.duration = std::max(_layer.settings.duration, at);
        return *this;
    }
    // A layer has a single stream: a second call replaces the rate, while the duration keeps the
    // longest value asked for by any burst or stream. The two can therefore be chained in either
    // order.
    Layer& Stream(float rate, double duration)
    {
        _layer.settings.emissionRate = rate;
        _layer.settings.duration = std::max(duration, _layer.settings.duration);
        return *this;
    }
    // The delay is stored apart from the duration and does not lengthen it: the smoke of "fire"
    // has a delay of 0.2 and still a duration of 0.5.
    Layer& Delay(double seconds) { return Set(_layer.settings.startDelay, seconds); }
    // The upper bound also feeds the particle cap worked out in the conversion below, so a longer
    // life on a streaming layer raises its cap as well. Equal bounds give every particle the same
    // life, which the single rings and flashes rely on.
    Layer& Life(float min, float max) { return Set(_layer.settings.lifetime, {min, max}); }
    // Negative speeds are allowed and used: together with Ring they send particles towards the
    // centre instead of away from it.
    Layer& Speed(float min, float max) { return Set(_layer.settings.speed, {min, max}); }
    Layer& Size(float min, float max) { return Set(_layer.settings.startSize, {min, max}); }
    Layer& Rotation(float min, float max) { return Set(_layer.settings.startRotation, {min, max}); }
    Layer& Spin(float min, float max) { return Set(_layer.settings.angularVelocity, {min, max}); }
    // Sets direction and spread together, so a later Heading or Everywhere replaces both values of
    // an earlier one.
    Layer& Heading(float direction, float spread)
    {
        _layer.settings.direction = direction;
        _layer.settings.spread = spread;
        return *this;
    }
    // The spread counts to either side of the direction, so 180 around any heading covers the full
    // circle and the 90 has no effect on the result.
    Layer& Everywhere() { return Heading(90.0f, 180.0f); }
    // Circle, Ring and Box write the same shape and radius fields, so the last one in a chain
    // decides the area.
    Layer& Circle(float radius) { return Shape(engine::EmitterShape::Circle, radius); }
    // The outward flag is raised here and lowered by no other step, so a Circle or Box chained
    // after a Ring would keep it.
    Layer& Ring(float radius)
    {
        _layer.settings.isOutward = true;
        return Shape(engine::EmitterShape::Ring, radius);
    }
    // The size of a box lives in its own field, which is why the radius is simply set to zero.
    Layer& Box(float width, float height)
    {
        _layer.settings.boxSize = {width, height};
        return Shape(engine::EmitterShape::Box, 0.0f);
    }
    Layer& Offset(float x, float y) { return Set(_layer.settings.offset, {x, y}); }
    // The recipes use negative values for what rises, such as the flames of "fire" at -120, and
    // positive ones for what drops, such as the poison drops at 400.
    Layer& Gravity(float gravity) { return Set(_layer.settings.gravity, gravity); }
    Layer& Drag(float drag) { return Set(_layer.settings.drag, drag); }
    Layer& Align() { return Set(_layer.settings.alignsToVelocity, true); }
    // Sets the two ends of the start colour. Giving the same colour twice, as Tint does, removes
    // the variation between particles.
    Layer& Colors(Color a, Color b)
    {
        _layer.settings.startColorA = a;
        _layer.settings.startColorB = b;
        return *this;
    }
    Layer& Tint(Color color) { return Colors(color, color); }
    // This is the change over a particle's life, separate from the start colour. Layers such as
    // the flames of "fire" set no start colour and put their whole colouring in this gradient,
    // while tinted layers mostly use it just to fade.
    Layer& Over(Gradient gradient)
    {
        return Set(_layer.settings.colorOverLife, std::move(gradient));
    }
    // The curve is a factor on the start size: Size(80, 80) with Line(0.4, 2.2) runs from 32 to
    // 176.
    Layer& Grow(LifeCurve curve) { return Set(_layer.settings.sizeOverLife, std::move(curve)); }

    // Left implicit so that a chain can stand directly in a list of EffectLayer. It works on a
    // copy and sets the cap last, when all bursts, the rate and the lifetime are known, so the
    // steps of a chain may come in any order without upsetting the cap.
    operator EffectLayer() const
    {
        EffectLayer layer = _layer;
        int burst = 0;
        // Counts all bursts as if they were alive together. For "lightning" that is 12 + 8 = 20,
        // which is needed because sparks of the first burst can live 0.25 seconds and the second
        // comes after 0.12.
        for (const engine::Burst& b : layer.settings.bursts)
        {
            burst += b.count;
        }
        // A stream can have about rate times longest life particles alive at once, however long it
        // runs. The lower limit of zero keeps a negative lifetime from eating into the room
        // counted for the bursts.
        const float streamed =
            layer.settings.emissionRate * std::max(layer.settings.lifetime.max, 0.0f);
        // The stream's share is rounded up and four spare places are added. The smoke of
        // "shadow-particles" streams 35 a second and lives up to 0.9 seconds: 31.5 becomes 32, and
        // with no bursts the cap is 36.
        layer.settings.maxParticles = burst + static_cast<int>(std::ceil(streamed)) + 4;
        return layer;
    }

private:
    // The identity wrapper keeps the value out of type deduction, so T comes from the field alone.
    // Without it a braced pair such as {min, max} could not be passed, and a number of another
    // type than the field would make the deduction fail.
    template <class T> Layer& Set(T& field, std::type_identity_t<T> value)
    {
        field = std::move(value);
        return *this;
    }
    Layer& Shape(engine::EmitterShape shape, float radius)
    {
        _layer.settings.shape = shape;
        _layer.settings.radius = radius;
        return *this;
    }

    // Gathers everything the chain sets. No step touches the sorting order, so all layers built
    // here keep the default that EffectLayer gives it.
    EffectLayer _layer;
};

// Fades from the start colour's alpha to nothing.
Gradient Fade()
{
    return Gradient::FadeOut();
}
// Holds full strength, then fades over the last share of life.
Gradient HoldThenFade(float from = 0.7f)
{
    // The start of the fade is a share of life and must lie between 0 and 1 to keep the keys in
    // order. With 0.8 and a life of 1.2 to 1.8 seconds, as in "confetti", the fade starts after
    // 0.96 to 1.44 seconds.
    return Gradient({{0.0f, Color::White()}, {from, Color::White()}, {1.0f, Color::Clear()}});
}
// Rises to full size quickly and shrinks away: a twinkle.
LifeCurve Twinkle()
{
    // The size ends at zero, so a layer using this curve needs no fading gradient to go out
    // smoothly. The peak is at a quarter of life: 0.045 seconds for the 0.18 second star of
    // "stab".
    return LifeCurve({{0.0f, 0.0f}, {0.25f, 1.0f}, {1.0f, 0.0f}});
}

// Builds the whole table anew on each call, so callers go through EffectRecipes::All, which keeps
// one copy. Names have to be unique: Find stops at the first match, and a second recipe of the
// same name would never be reached.
std::vector<EffectRecipe> BuildRecipes()
{
    // Shared by "smite", "upgrade", "special-trigger" and "vadi-transform-chosen", so a change of
    // this colour shows in all four.
    const Color gold = Rgb(1.0f, 0.85f, 0.35f);
    // Shared by "soul-blast" and "vadi-transform".
    const Color violet = Rgb(0.6f, 0.3f, 0.95f);
    std::vector<EffectRecipe> recipes;
    // Takes its arguments by value and moves them into the table. The braces at each call below
    // turn the chains into EffectLayer values, so the particle caps are already fixed when this
    // runs.
    auto add = [&recipes](std::string name, std::vector<EffectLayer> layers) {
        recipes.push_back({std::move(name), std::move(layers)});
    };

    // The smoke waits 0.2 seconds and streams for 0.5, so it stops together with the flames at
    // 0.7. With a life of up to 1.1 seconds its last puffs go at about 1.8, well after the flames.
    add("fire", {Layer(ParticleShape::SoftDot)
                     .Stream(45, 0.7)
                     .Life(0.45f, 0.8f)
                     .Speed(60, 140)
                     .Heading(90, 25)
                     .Circle(25)
                     .Size(40, 70)
                     .Grow(LifeCurve::Line(1.0f, 0.3f))
                     .Gravity(-120)
                     .Over(Gradient({{0.0f, Rgb(1.0f, 0.95f, 0.6f)},
                                     {0.4f, Rgb(1.0f, 0.5f, 0.1f, 0.9f)},
                                     {1.0f, Rgb(0.6f, 0.1f, 0.05f, 0.0f)}})),
                 Layer(ParticleShape::Spark)
                     .Burst(10, 0.05)
                     .Life(0.5f, 0.9f)
                     .Speed(150, 320)
                     .Heading(90, 50)
                     .Size(14, 22)
                     .Gravity(-60)
                     .Align()
                     .Colors(Rgb(1.0f, 0.9f, 0.4f), Rgb(1.0f, 0.6f, 0.2f))
                     .Over(Fade()),
                 Layer(ParticleShape::Smoke)
                     .Stream(10, 0.5)
                     .Delay(0.2)
                     .Life(0.8f, 1.1f)
                     .Speed(40, 80)
                     .Heading(90, 20)
                     .Size(50, 80)
                     .Grow(LifeCurve::Line(0.6f, 1.4f))
                     .Tint(Rgb(0.25f, 0.22f, 0.2f, 0.35f))
                     .Over(Fade())});
    // The stars come 0.15 seconds after the flakes and have no gradient, since their size already
    // falls to zero.
    add("ice", {Layer(ParticleShape::Flake)
                    .Burst(14)
                    .Life(0.5f, 0.9f)
                    .Speed(120, 260)
                    .Everywhere()
                    .Size(20, 36)
                    .Rotation(0, 60)
                    .Spin(-180, 180)
                    .Drag(1.5f)
                    .Tint(Rgb(0.75f, 0.92f, 1.0f))
                    .Over(HoldThenFade(0.5f)),
                Layer(ParticleShape::SoftDot)
                    .Burst(8)
                    .Life(0.7f, 1.0f)
                    .Speed(20, 50)
                    .Everywhere()
                    .Circle(30)
                    .Size(60, 90)
                    .Grow(LifeCurve::Line(0.7f, 1.3f))
                    .Tint(Rgb(0.7f, 0.9f, 1.0f, 0.5f))
                    .Over(Fade()),
                Layer(ParticleShape::Star)
                    .Burst(6, 0.15)
                    .Life(0.3f, 0.5f)
                    .Speed(0, 30)
                    .Circle(50)
                    .Size(20, 30)
                    .Grow(Twinkle())});
    add("shadow-particles", {Layer(ParticleShape::Smoke)
                                 .Stream(35, 0.6)
                                 .Life(0.5f, 0.9f)
                                 .Speed(40, 120)
                                 .Everywhere()
                                 .Circle(35)
                                 .Size(35, 60)
                                 .Gravity(-80)
                                 .Over(Gradient({{0.0f, Rgb(0.35f, 0.1f, 0.5f, 0.9f)},
                                                 {1.0f, Rgb(0.1f, 0.0f, 0.15f, 0.0f)}})),
                             Layer(ParticleShape::SoftDot)
                                 .Burst(12)
                                 .Life(0.6f, 1.0f)
                                 .Speed(80, 180)
                                 .Everywhere()
                                 .Size(10, 18)
                                 .Drag(1.0f)
                                 .Tint(Rgb(0.8f, 0.5f, 1.0f))
                                 .Over(Fade())});
    // The narrow spread of 4 over a box 60 wide keeps the sparks nearly parallel, so they read as
    // a column and not as a fan.
    add("smite", {Layer(ParticleShape::Spark)
                      .Burst(16)
                      .Life(0.25f, 0.4f)
                      .Speed(500, 800)
                      .Heading(90, 4)
                      .Box(60, 10)
                      .Size(50, 80)
                      .Align()
                      .Colors(gold, Color::White())
                      .Over(Fade()),
                  Layer(ParticleShape::Ring)
                      .Burst(1)
                      .Life(0.35f, 0.35f)
                      .Size(80, 80)
                      .Grow(LifeCurve::Line(0.4f, 2.2f))
                      .Tint(gold)
                      .Over(Fade()),
                  Layer(ParticleShape::Star)
                      .Burst(10)
                      .Life(0.5f, 0.8f)
                      .Speed(60, 160)
                      .Everywhere()
                      .Size(16, 26)
                      .Tint(gold)
                      .Over(HoldThenFade())});
    // Both layers burst at 0 and again at 0.12, so each round of sparks has its own flash. Move
    // the two times together, or the second strike loses its light.
    add("lightning",
        {Layer(ParticleShape::Spark)
             .Burst(12)
             .Burst(8, 0.12)
             .Life(0.12f, 0.25f)
             .Speed(600, 1000)
             .Everywhere()
             .Size(40, 70)
             .Align()
             .Over(Gradient({{0.0f, Rgb(0.85f, 0.9f, 1.0f)}, {1.0f, Rgb(0.5f, 0.6f, 1.0f, 0.0f)}})),
         Layer(ParticleShape::SoftDot)
             .Burst(1)
             .Burst(1, 0.12)
             .Life(0.2f, 0.2f)
             .Size(140, 140)
             .Grow(LifeCurve::Line(1.0f, 1.6f))
             .Tint(Rgb(0.9f, 0.95f, 1.0f, 0.9f))
             .Over(Fade())});
    // The rings drift along heading 90 with a slight negative gravity while the drops leave the
    // other way, at 270, with a strong positive one. The drops start 0.1 seconds late.
    add("poison",
        {Layer(ParticleShape::Ring)
             .Stream(18, 0.8)
             .Life(0.6f, 1.0f)
             .Speed(40, 90)
             .Heading(90, 30)
             .Circle(40)
             .Size(14, 28)
             .Gravity(-40)
             .Over(Gradient({{0.0f, Rgb(0.5f, 1.0f, 0.3f)}, {1.0f, Rgb(0.3f, 0.8f, 0.1f, 0.0f)}})),
         Layer(ParticleShape::Smoke)
             .Burst(6)
             .Life(0.8f, 1.1f)
             .Speed(10, 40)
             .Everywhere()
             .Circle(30)
             .Size(50, 80)
             .Grow(LifeCurve::Line(0.8f, 1.4f))
             .Tint(Rgb(0.35f, 0.75f, 0.15f, 0.5f))
             .Over(Fade()),
         Layer(ParticleShape::Drop)
             .Burst(6, 0.1)
             .Life(0.5f, 0.8f)
             .Speed(40, 100)
             .Heading(270, 40)
             .Gravity(400)
             .Size(12, 18)
             .Tint(Rgb(0.45f, 0.9f, 0.2f))
             .Over(HoldThenFade())});
    // At 20 a second for 0.6 seconds this gives about 12 stars, around a single ring that grows
    // from 30 to 120.
    add("upgrade", {Layer(ParticleShape::Star)
                        .Stream(20, 0.6)
                        .Life(0.6f, 1.0f)
                        .Speed(80, 160)
                        .Heading(90, 15)
                        .Box(120, 10)
                        .Size(18, 30)
                        .Gravity(-60)
                        .Tint(gold)
                        .Over(HoldThenFade(0.6f)),
                    Layer(ParticleShape::Ring)
                        .Burst(1)
                        .Life(0.5f, 0.5f)
                        .Size(60, 60)
                        .Grow(LifeCurve::Line(0.5f, 2.0f))
                        .Tint(gold)
                        .Over(Fade())});
    // The smoke bursts 0.1 seconds late and lives up to 1 second, so it is what remains after the
    // fire has gone by 0.6.
    add("fireball", {Layer(ParticleShape::SoftDot)
                         .Burst(24)
                         .Life(0.35f, 0.6f)
                         .Speed(150, 320)
                         .Everywhere()
                         .Drag(3.0f)
                         .Size(30, 50)
                         .Grow(LifeCurve::Line(1.0f, 0.2f))
                         .Over(Gradient({{0.0f, Rgb(1.0f, 0.95f, 0.5f)},
                                         {0.5f, Rgb(1.0f, 0.5f, 0.1f)},
                                         {1.0f, Rgb(0.7f, 0.1f, 0.0f, 0.0f)}})),
                     Layer(ParticleShape::Smoke)
                         .Burst(8, 0.1)
                         .Life(0.7f, 1.0f)
                         .Speed(30, 80)
                         .Everywhere()
                         .Size(50, 80)
                         .Grow(LifeCurve::Line(0.7f, 1.4f))
                         .Tint(Rgb(0.3f, 0.28f, 0.26f, 0.45f))
                         .Over(Fade()),
                     Layer(ParticleShape::Ring)
                         .Burst(1)
                         .Life(0.3f, 0.3f)
                         .Size(60, 60)
                         .Grow(LifeCurve::Line(0.5f, 2.5f))
                         .Tint(Rgb(1.0f, 0.6f, 0.2f))
                         .Over(Fade())});
    // The sparks leave around 45 and not in all directions, which gives the hit a slant. The star
    // has one fixed size and life, so it looks the same each time.
    add("stab",
        {Layer(ParticleShape::Spark)
             .Burst(10)
             .Life(0.15f, 0.3f)
             .Speed(400, 700)
             .Heading(45, 30)
             .Size(25, 45)
             .Drag(2.0f)
             .Align()
             .Colors(Color::White(), Rgb(1.0f, 0.95f, 0.6f))
             .Over(Fade()),
         Layer(ParticleShape::Star).Burst(1).Life(0.18f, 0.18f).Size(90, 90).Grow(Twinkle())});
    add("stealth", {Layer(ParticleShape::Smoke)
                        .Burst(14)
                        .Life(0.6f, 1.0f)
                        .Speed(40, 120)
                        .Everywhere()
                        .Circle(40)
                        .Drag(1.5f)
                        .Size(50, 80)
                        .Grow(LifeCurve::Line(0.7f, 1.5f))
                        .Tint(Rgb(0.55f, 0.55f, 0.65f, 0.6f))
                        .Over(Fade())});
    // The second five sparks start at 0.25, before the first five end at 0.3 to 0.45, so the two
    // pulses overlap slightly.
    add("angry",
        {Layer(ParticleShape::Spark)
             .Burst(5)
             .Burst(5, 0.25)
             .Life(0.3f, 0.45f)
             .Speed(150, 250)
             .Heading(90, 35)
             .Size(24, 34)
             .Align()
             .Over(Gradient({{0.0f, Rgb(1.0f, 0.2f, 0.1f)}, {1.0f, Rgb(0.8f, 0.0f, 0.0f, 0.0f)}})),
         Layer(ParticleShape::SoftDot)
             .Burst(3)
             .Life(0.4f, 0.4f)
             .Speed(20, 40)
             .Heading(90, 30)
             .Size(40, 50)
             .Tint(Rgb(1.0f, 0.2f, 0.1f, 0.5f))
             .Over(Fade())});
    // This curve holds full size through the middle of life, unlike Twinkle: a star living 1.5
    // seconds is grown at 0.3, starts to shrink at 1.2 and ends at zero size, so no fade is
    // needed.
    add("stunned", {Layer(ParticleShape::Star)
                        .Burst(5)
                        .Life(1.2f, 1.5f)
                        .Speed(15, 30)
                        .Ring(50)
                        .Size(22, 30)
                        .Spin(200, 300)
                        .Grow(LifeCurve({{0.0f, 0.0f}, {0.2f, 1.0f}, {0.8f, 1.0f}, {1.0f, 0.0f}}))
                        .Tint(Rgb(1.0f, 0.95f, 0.4f))});
    add("hide", {Layer(ParticleShape::Smoke)
                     .Burst(18)
                     .Life(0.5f, 0.8f)
                     .Speed(100, 220)
                     .Everywhere()
                     .Drag(3.0f)
                     .Size(60, 90)
                     .Grow(LifeCurve::Line(0.8f, 1.5f))
                     .Tint(Rgb(0.7f, 0.7f, 0.7f, 0.7f))
                     .Over(Fade()),
                 Layer(ParticleShape::SoftDot)
                     .Burst(10)
                     .Life(0.3f, 0.5f)
                     .Speed(200, 300)
                     .Everywhere()
                     .Drag(2.0f)
                     .Size(10, 16)
                     .Tint(Rgb(0.85f, 0.85f, 0.85f))
                     .Over(Fade())});
    add("magical-effect", {Layer(ParticleShape::Star)
                               .Burst(16)
                               .Life(0.5f, 0.9f)
                               .Speed(80, 220)
                               .Everywhere()
                               .Drag(2.0f)
                               .Size(18, 32)
                               .Colors(Rgb(0.5f, 0.9f, 1.0f), Rgb(1.0f, 0.5f, 1.0f))
                               .Over(HoldThenFade(0.5f)),
                           Layer(ParticleShape::Ring)
                               .Burst(1)
                               .Life(0.4f, 0.4f)
                               .Size(70, 70)
                               .Grow(LifeCurve::Line(0.4f, 2.4f))
                               .Tint(Rgb(0.7f, 0.8f, 1.0f))
                               .Over(Fade()),
                           Layer(ParticleShape::SoftDot)
                               .Burst(1)
                               .Life(0.4f, 0.4f)
                               .Size(120, 120)
                               .Grow(LifeCurve::Line(0.6f, 1.0f))
                               .Tint(Rgb(0.6f, 0.8f, 1.0f, 0.6f))
                               .Over(Fade())});
    // Two equal rings follow each other by 0.12 seconds, each growing from 20 to 130 in 0.45, so
    // the second stays inside the first until that one ends.
    add("special-trigger", {Layer(ParticleShape::Ring)
                                .Burst(1)
                                .Burst(1, 0.12)
                                .Life(0.45f, 0.45f)
                                .Size(50, 50)
                                .Grow(LifeCurve::Line(0.4f, 2.6f))
                                .Tint(gold)
                                .Over(Fade()),
                            Layer(ParticleShape::Spark)
                                .Burst(12)
                                .Life(0.3f, 0.5f)
                                .Speed(250, 420)
                                .Everywhere()
                                .Drag(2.0f)
                                .Size(20, 30)
                                .Align()
                                .Colors(gold, Color::White())
                                .Over(Fade())});
    // A drop covers between 700 x 0.5 = 350 and 900 x 0.7 = 630 units, more than the offset of 250
    // it starts from, so it passes the effect's origin before it ends. Lowering speed or life
    // needs this checked again. The last key keeps an alpha of 0.2, so drops end while still
    // faintly visible.
    add("rain", {Layer(ParticleShape::Drop)
                     .Stream(50, 1.2)
                     .Life(0.5f, 0.7f)
                     .Speed(700, 900)
                     .Heading(265, 3)
                     .Box(320, 10)
                     .Offset(0, 250)
                     .Size(20, 30)
                     .Align()
                     .Over(Gradient({{0.0f, Rgb(0.6f, 0.7f, 1.0f, 0.7f)},
                                     {1.0f, Rgb(0.6f, 0.7f, 1.0f, 0.2f)}}))});
    // About 8 sparks in all, 16 a second for half a second, with one soft glow behind them that
    // lasts as long as the stream.
    add("attack-up", {Layer(ParticleShape::Spark)
                          .Stream(16, 0.5)
                          .Life(0.5f, 0.7f)
                          .Speed(180, 260)
                          .Heading(90, 5)
                          .Box(100, 10)
                          .Size(26, 40)
                          .Align()
                          .Tint(Rgb(1.0f, 0.35f, 0.2f))
                          .Over(HoldThenFade(0.5f)),
                      Layer(ParticleShape::SoftDot)
                          .Burst(1)
                          .Life(0.5f, 0.5f)
                          .Size(110, 110)
                          .Grow(LifeCurve::Line(0.6f, 1.2f))
                          .Tint(Rgb(1.0f, 0.3f, 0.2f, 0.5f))
                          .Over(Fade())});
    add("defense-up", {Layer(ParticleShape::Square)
                           .Stream(14, 0.5)
                           .Life(0.5f, 0.8f)
                           .Speed(120, 200)
                           .Heading(90, 8)
                           .Box(100, 10)
                           .Size(12, 20)
                           .Spin(-90, 90)
                           .Tint(Rgb(0.4f, 0.7f, 1.0f))
                           .Over(HoldThenFade(0.5f)),
                       Layer(ParticleShape::Ring)
                           .Burst(1)
                           .Life(0.5f, 0.5f)
                           .Size(60, 60)
                           .Grow(LifeCurve::Line(0.5f, 2.2f))
                           .Tint(Rgb(0.4f, 0.7f, 1.0f))
                           .Over(Fade())});
    // The rings grow tenfold, from 24 to 240, and the second one starts at 0.1 together with the
    // smoke.
    add("soul-blast",
        {Layer(ParticleShape::SoftDot)
             .Burst(30)
             .Life(0.4f, 0.7f)
             .Speed(300, 600)
             .Everywhere()
             .Drag(3.0f)
             .Size(30, 50)
             .Grow(LifeCurve::Line(1.0f, 0.2f))
             .Over(Gradient({{0.0f, Rgb(0.9f, 0.8f, 1.0f)}, {1.0f, Rgb(0.5f, 0.2f, 0.9f, 0.0f)}})),
         Layer(ParticleShape::Ring)
             .Burst(1)
             .Burst(1, 0.1)
             .Life(0.5f, 0.5f)
             .Size(80, 80)
             .Grow(LifeCurve::Line(0.3f, 3.0f))
             .Tint(violet)
             .Over(Fade()),
         Layer(ParticleShape::Smoke)
             .Burst(8, 0.1)
             .Life(0.8f, 1.1f)
             .Speed(40, 90)
             .Everywhere()
             .Size(60, 90)
             .Tint(Rgb(0.3f, 0.1f, 0.45f, 0.5f))
             .Over(Fade())});
    // Three layers, so that the pieces come in three pairs of colours rather than blends of two.
    const std::pair<Color, Color> confetti[] = {
        {Rgb(1.0f, 0.3f, 0.3f), Rgb(1.0f, 0.85f, 0.2f)},
        {Rgb(0.3f, 0.6f, 1.0f), Rgb(0.3f, 0.9f, 0.5f)},
        {Rgb(1.0f, 0.5f, 0.8f), Rgb(0.7f, 0.4f, 1.0f)},
    };
    // Collected in a list first because these layers come from a loop, not from a fixed set of
    // braces.
    std::vector<EffectLayer> pieces;
    for (const auto& [a, b] : confetti)
    {
        // Each pair adds 20 pieces, 60 in all, with the same motion and only the colours
        // differing. Appending converts the chain to an EffectLayer, so the list holds no
        // builders.
        pieces.push_back(Layer(ParticleShape::Square)
                             .Burst(20)
                             .Life(1.2f, 1.8f)
                             .Speed(300, 600)
                             .Heading(90, 40)
                             .Gravity(500)
                             .Drag(1.2f)
                             .Size(10, 18)
                             .Rotation(0, 360)
                             .Spin(-540, 540)
                             .Colors(a, b)
                             .Over(HoldThenFade(0.8f)));
    }
    // The list is handed over here and must not be used afterwards.
    add("confetti", std::move(pieces));
    // The debris has four times the gravity of the dust, 1200 against 300, and no drag, so the
    // pieces drop back while the dust still hangs.
    add("ground-burst", {Layer(ParticleShape::Smoke)
                             .Burst(14)
                             .Life(0.5f, 0.9f)
                             .Speed(150, 300)
                             .Heading(90, 70)
                             .Gravity(300)
                             .Drag(1.5f)
                             .Size(40, 70)
                             .Grow(LifeCurve::Line(0.8f, 1.5f))
                             .Tint(Rgb(0.55f, 0.42f, 0.3f, 0.8f))
                             .Over(Fade()),
                         Layer(ParticleShape::Square)
                             .Burst(10)
                             .Life(0.5f, 0.8f)
                             .Speed(250, 450)
                             .Heading(90, 50)
                             .Gravity(1200)
                             .Size(10, 18)
                             .Spin(-360, 360)
                             .Tint(Rgb(0.35f, 0.27f, 0.2f))
                             .Over(HoldThenFade())});
    // The four stars come at 0.2 seconds, once the motes are under way, and shrink to nothing
    // instead of fading.
    add("gain-regenerate", {Layer(ParticleShape::SoftDot)
                                .Stream(20, 0.8)
                                .Life(0.6f, 1.0f)
                                .Speed(50, 110)
                                .Heading(90, 15)
                                .Circle(50)
                                .Gravity(-50)
                                .Size(14, 24)
                                .Tint(Rgb(0.4f, 1.0f, 0.5f))
                                .Over(Fade()),
                            Layer(ParticleShape::Star)
                                .Burst(4, 0.2)
                                .Life(0.5f, 0.7f)
                                .Speed(40, 80)
                                .Heading(90, 30)
                                .Size(24, 32)
                                .Tint(Rgb(0.7f, 1.0f, 0.7f))
                                .Grow(Twinkle())});
    // The transformation draws its smoke inwards, then bursts.
    auto transform = [](Color smoke, Color spark)
    {
        // Negative speed on an outward ring moves the smoke to the middle: it covers 36 to 120
        // units against a radius of 90. Stars and ring burst at 0.7, shortly before the smoke
        // stops streaming at 0.8, so the two parts join without a gap. Shift these times together.
        return std::vector<EffectLayer>{Layer(ParticleShape::Smoke)
                                            .Stream(40, 0.8)
                                            .Life(0.6f, 1.0f)
                                            .Speed(-120, -60)
                                            .Ring(90)
                                            .Size(40, 60)
                                            .Tint(smoke)
                                            .Over(Fade()),
                                        Layer(ParticleShape::Star)
                                            .Burst(20, 0.7)
                                            .Life(0.4f, 0.8f)
                                            .Speed(200, 400)
                                            .Everywhere()
                                            .Drag(2.0f)
                                            .Size(20, 34)
                                            .Colors(spark, Color::White())
                                            .Over(HoldThenFade(0.5f)),
                                        Layer(ParticleShape::Ring)
                                            .Burst(1, 0.7)
                                            .Life(0.5f, 0.5f)
                                            .Size(80, 80)
                                            .Grow(LifeCurve::Line(0.3f, 3.0f))
                                            .Tint(spark)
                                            .Over(Fade())};
    };
    add("vadi-transform", transform(Rgb(0.45f, 0.2f, 0.7f, 0.7f), violet));
    add("vadi-transform-chosen", transform(Rgb(0.8f, 0.6f, 0.2f, 0.7f), gold));
    // The same inward pull as the transformation, but quicker: sparks cover 75 to 140 units from a
    // radius of 110. The glow comes at 0.5, while the last sparks are still arriving.
    add("recharge-vfx", {Layer(ParticleShape::Spark)
                             .Stream(30, 0.6)
                             .Life(0.3f, 0.4f)
                             .Speed(-350, -250)
                             .Ring(110)
                             .Size(20, 30)
                             .Align()
                             .Colors(Rgb(0.5f, 0.8f, 1.0f), Color::White())
                             .Over(Fade()),
                         Layer(ParticleShape::SoftDot)
                             .Burst(1, 0.5)
                             .Life(0.4f, 0.4f)
                             .Size(100, 100)
                             .Grow(LifeCurve::Line(0.5f, 1.5f))
                             .Tint(Rgb(0.5f, 0.8f, 1.0f, 0.7f))
                             .Over(Fade())});
    return recipes;
}

} // namespace

// The span views one table that lives as long as the program's static objects, so it may be kept
// and read freely without copying.
std::span<const EffectRecipe> EffectRecipes::All()
{
    // Initialised once, on the first call, and the language makes that hold even when several
    // threads arrive together. Being const, the vector never moves its elements, which is what
    // keeps the pointers from Find valid.
    static const std::vector<EffectRecipe> recipes = BuildRecipes();
    return recipes;
}

// Goes through the table in order and compares whole names, upper and lower case included. The
// result points into the shared table, so the caller does not own it; an unknown or empty name
// that matches nothing gives null.
const EffectRecipe* EffectRecipes::Find(std::string_view name)
{
    for (const EffectRecipe& recipe : All())
    {
        if (recipe.name == name)
        {
            // The loop variable is a reference, so this is the address of the table's own element.
            // Looping over copies would return a dangling pointer.
            return &recipe;
        }
    }
    return nullptr;
}

// Adds a new particle system on each call and does not look for an existing one, so calling it
// twice on one object leaves two requests for a component. The recipe is only read. A recipe
// without layers would give a system with no emitters.
engine::ParticleSystem& EffectRecipes::Attach(engine::SceneObject& object,
                                              const EffectRecipe& recipe, std::int32_t seed)
{
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.SetSeed(seed);
    // Asks for the object to be deactivated, not destroyed, when the effect stops, so whoever made
    // it still has to reuse it or remove it.
    system.SetStopAction(engine::ParticleStopAction::Deactivate);
    for (const EffectLayer& layer : recipe.layers)
    {
        // The layer's shape becomes a sprite only here. The emitter is given the sprite's address,
        // so the sprite has to outlive the system.
        system.AddEmitter(layer.settings, &EffectSprites::Get(layer.shape), layer.sortingOrder);
    }
    return system;
}

// The usual way from a name to a running effect. Callers have to check for null, which is the
// answer to a name the table does not hold.
engine::SceneObject* EffectRecipes::Create(engine::SceneManager& scenes, std::string_view name,
                                           std::int32_t seed)
{
    // The lookup comes before any object is made, so a wrong name leaves nothing behind in the
    // scene.
    const EffectRecipe* recipe = Find(name);
    if (recipe == nullptr)
    {
        // The view is copied into a string because joining with + needs one.
        engine::Log::Error("no visual effect named \"" + std::string(name) + "\"");
        return nullptr;
    }
    // Takes the name from the table and not from the argument, though the two are equal at this
    // point.
    engine::SceneObject& object = scenes.CreateObject(recipe->name);
    Attach(object, *recipe, seed);
    return &object;
}

} // namespace game
