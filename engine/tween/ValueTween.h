#pragma once

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine
{

namespace detail
{
// The arithmetic a tweened value needs: sums, differences and scaling by the eased progress.
inline float TweenAdd(float a, float b)
{
    return a + b;
}
inline float TweenSubtract(float a, float b)
{
    return a - b;
}
inline float TweenScale(float a, float s)
{
    return a * s;
}
inline Vec2 TweenAdd(Vec2 a, Vec2 b)
{
    return a + b;
}
inline Vec2 TweenSubtract(Vec2 a, Vec2 b)
{
    return a - b;
}
inline Vec2 TweenScale(Vec2 a, float s)
{
    return a * s;
}
inline Vec3 TweenAdd(Vec3 a, Vec3 b)
{
    return a + b;
}
inline Vec3 TweenSubtract(Vec3 a, Vec3 b)
{
    return a - b;
}
inline Vec3 TweenScale(Vec3 a, float s)
{
    return a * s;
}
inline Color TweenAdd(Color a, Color b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color TweenSubtract(Color a, Color b)
{
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
inline Color TweenScale(Color a, float s)
{
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

// Zero of each kind; a default Color is white, not zero.
template <class T> constexpr T TweenZero()
{
    return T{};
}
template <> constexpr Color TweenZero<Color>()
{
    return Color::Clear();
}
} // namespace detail

template <class T>
concept TweenableValue = std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;

// Drives one value through a getter and a setter, from the value read when the tween starts
// to an end value. A blendable tween is always relative and adds its change on top of what
// the value is at each step, so that several of them (and other code) move one value together.
template <TweenableValue T> class ValueTween : public Tween
{
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T end, double duration, bool isBlendable = false)
        : Tween(duration), _getter(std::move(getter)), _setter(std::move(setter)), _given(end),
          _isBlendable(isBlendable)
    {
    }

protected:
    bool OnStartup() override
    {
        if (_isBlendable)
        {
            _change = _given;
            _applied = detail::TweenZero<T>();
            return true;
        }
        if (!_isStartFixed)
        {
            _start = _getter();
            _end = IsRelative() ? detail::TweenAdd(_start, _given) : _given;
        }
        _change = detail::TweenSubtract(_end, _start);
        AdjustChange(_change);
        return true;
    }

    void OnApply(float eased, int loop) override
    {
        const T offset = detail::TweenScale(_change, static_cast<float>(loop) + eased);
        if (_isBlendable)
        {
            const T step = detail::TweenSubtract(offset, _applied);
            _applied = offset;
            _setter(detail::TweenAdd(_getter(), step));
            return;
        }
        _setter(detail::TweenAdd(_start, offset));
    }

    void OnFrom() override
    {
        if (_isBlendable)
        {
            Tween::OnFrom();
            return;
        }
        const T current = _getter();
        _start = IsRelative() ? detail::TweenAdd(current, _given) : _given;
        _end = current;
        _isStartFixed = true;
        _setter(_start);
    }

    // Lets a kind of value reshape the change once it is known (angles take the short way).
    virtual void AdjustChange(T& /*change*/) {}

private:
    Getter _getter;
    Setter _setter;
    T _given;
    T _start = detail::TweenZero<T>();
    T _end = detail::TweenZero<T>();
    T _change = detail::TweenZero<T>();
    T _applied = detail::TweenZero<T>();
    bool _isBlendable;
    bool _isStartFixed = false;
};

// Drives any property through its getter and setter. Give the tween a target (SetTarget) when
// the property belongs to a scene object or component, so that it ends with it and can be
// killed with the object's other tweens.
//
//     TweenTo<float>(tweens, [&group] { return group.Alpha(); },
//                    [&group](float alpha) { group.SetAlpha(alpha); }, 0.0f, 0.3)
//         .SetTarget(group);
template <TweenableValue T>
Tween& TweenTo(Tweens& tweens, std::type_identity_t<std::function<T()>> getter,
               std::type_identity_t<std::function<void(T)>> setter, T end, double duration)
{
    return tweens.Add(
        std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), end, duration));
}

} // namespace engine
