#include "engine/tween/Tweens.h"

#include "engine/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

namespace engine
{
namespace
{

// Changes nothing: a timer whose end is its completion callback.
class Interval final : public Tween
{
public:
    explicit Interval(double seconds) : Tween(seconds) {}

protected:
    void OnApply(float /*eased*/, int /*loop*/) override {}
};

// Enough room that a scene's usual tweens never make the list grow during a frame.
constexpr std::size_t INITIAL_CAPACITY = 128;

} // namespace

Tweens::Tweens(const Time& time) : _time(time), _random(Random::Unseeded())
{
    _tweens.reserve(INITIAL_CAPACITY);
}

// Tweens still running are dropped without callbacks: what they drive may already be gone.
Tweens::~Tweens() = default;

void Tweens::Adopt(std::unique_ptr<Tween> tween)
{
    tween->_runner = this;
    tween->_createdFrame = _time.FrameCount();
    _tweens.push_back(std::move(tween));
}

std::unique_ptr<Tween> Tweens::Release(Tween& tween)
{
    for (std::size_t i = _tweens.size(); i-- > 0;)
    {
        if (_tweens[i].get() == &tween)
        {
            _hasHoles = true;
            return std::move(_tweens[i]);
        }
    }
    return nullptr;
}

Sequence& Tweens::CreateSequence()
{
    return Add(std::make_unique<Sequence>());
}

Tween& Tweens::DelayedCall(double seconds, std::function<void()> callback)
{
    return Add(std::make_unique<Interval>(seconds)).OnComplete(std::move(callback));
}

int Tweens::Kill(const SceneObject& target, bool complete)
{
    int ended = 0;
    // Tweens that the callbacks start land past the end and are left alone.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Tween* tween = _tweens[i].get();
        if (tween != nullptr && tween->IsActive() && tween->IsAimedAt(target))
        {
            tween->Kill(complete);
            ++ended;
        }
    }
    return ended;
}

int Tweens::Complete(const SceneObject& target)
{
    return Kill(target, true);
}

bool Tweens::IsTweening(const SceneObject& target) const
{
    return std::any_of(_tweens.begin(), _tweens.end(),
                       [&target](const std::unique_ptr<Tween>& tween)
                       { return tween && tween->IsActive() && tween->IsAimedAt(target); });
}

std::size_t Tweens::ActiveCount() const
{
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(),
                                                  [](const std::unique_ptr<Tween>& tween)
                                                  { return tween && tween->IsActive(); }));
}

void Tweens::Step()
{
    const double scaled = _time.DeltaTime();
    const double real = _time.UnscaledDeltaTime();
    const std::uint64_t frame = _time.FrameCount();
    ++_stepDepth;
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Tween* tween = _tweens[i].get();
        if (tween == nullptr)
        {
            continue;
        }
        if (tween->IsActive())
        {
            // Made during this frame: it starts now and moves from the next frame on.
            const double seconds =
                tween->_createdFrame == frame ? 0.0 : (tween->_ignoresTimeScale ? real : scaled);
            tween->Advance(seconds);
        }
        if (!tween->IsActive())
        {
            _hasHoles = true;
        }
    }
    --_stepDepth;
    if (_stepDepth == 0 && _hasHoles)
    {
        Compact();
    }
}

void Tweens::Compact()
{
    _hasHoles = false;
    std::erase_if(_tweens, [](const std::unique_ptr<Tween>& tween)
                  { return tween == nullptr || !tween->IsActive(); });
}

} // namespace engine
