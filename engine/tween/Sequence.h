#pragma once

#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine
{

// A timeline of tweens and callbacks that plays as one tween: it can be delayed, looped (restart
// or yoyo; incremental plays as restart), eased, paused, awaited and killed like any other. A
// tween placed in a sequence leaves the runner and is played by the sequence, which owns it
// from then on; its handle stays active until the sequence ends. Configure a tween (ease, loops,
// delay, callbacks) before placing it: its length is measured then. Callbacks fire when the
// playhead passes them going forward, so a yoyo loop fires them on its way out only.
class Sequence final : public Tween
{
public:
    Sequence();
    ~Sequence() override;

    // Places the tween at the current end of the sequence.
    Sequence& Append(Tween& tween);
    // Places the tween at this many seconds from the start; the end moves out if it must.
    Sequence& Insert(double atSeconds, Tween& tween);
    // Moves the end out by this many seconds of nothing.
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double atSeconds, std::function<void()> callback);

    bool IsAimedAt(const SceneObject& object) const override;

protected:
    void OnApply(float eased, int loop) override;
    void OnRewind() override;
    void OnEnded() override;

private:
    struct Entry
    {
        double start = 0.0;
        std::unique_ptr<Tween> tween;
        std::function<void()> callback;
    };

    bool CanAdd(const Tween* tween) const;
    void Place(double atSeconds, Tween& tween);
    void RenderForward(double from, double to);
    void RenderBackward(double from, double to);

    std::vector<Entry> _entries;
    // Where the playhead stood after the last step; before the start until the first.
    double _playhead = -1.0;
};

} // namespace engine
