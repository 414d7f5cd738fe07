#pragma once

#include "engine/Math.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace engine
{

class Random;

// Punches and shakes: moves a vector property (a position, a scale, angles) away from the
// value it had when the tween started, through a series of offsets, and puts it back there at
// the end. The offsets are fixed when the tween is made; a shake draws them from the runner's
// generator, so a seeded runner shakes the same way every time. The default ease is Linear.
class OffsetTween final : public Tween
{
public:
    using Getter = std::function<Vec3()>;
    using Setter = std::function<void(Vec3)>;

    // keys: the offsets to pass through, evenly spaced in time, the last one zero. A smooth
    // tween swings between them; an unsmoothed one jerks straight from one to the next.
    OffsetTween(Getter getter, Setter setter, std::vector<Vec3> keys, bool isSmooth,
                double duration);

    // A punch swings out to the punch and back, vibrato × duration times (at least twice),
    // each swing smaller than the last; elasticity (0 to 1) is how far it swings past the rest
    // value on the way back.
    static std::vector<Vec3> PunchKeys(Vec3 punch, double duration, int vibrato, float elasticity);
    // A shake jumps vibrato × duration times (at least twice) to offsets up to the strength on
    // each axis; in the x-y plane each jump heads roughly opposite the last, turned by up to
    // randomness degrees (0 to 180) either way, and in depth it swings to alternate sides. With
    // fadeOut the jumps shrink to nothing by the end.
    static std::vector<Vec3> ShakeKeys(Random& random, Vec3 strength, double duration, int vibrato,
                                       float randomness, bool fadeOut);

protected:
    bool OnStartup() override;
    void OnApply(float eased, int loop) override;

private:
    Getter _getter;
    Setter _setter;
    std::vector<Vec3> _keys;
    Vec3 _start;
    bool _isSmooth;
};

} // namespace engine
