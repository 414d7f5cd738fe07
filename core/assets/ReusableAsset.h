#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

#include <functional>
#include <utility>

namespace game
{

// Carried by the root of a template whose instances must tidy themselves when a loader hands
// them out again. The loader raises DoReuse on each reuse; a template that wants OnReuse to
// run binds TriggerReuseAction to DoReuse, so the two hooks stay separate.
class ReusableAsset final : public engine::Component
{
public:
    void SetOnReuse(std::function<void()> action) { _onReuse = std::move(action); }
    engine::Event<>& DoReuse() { return _doReuse; }

    // Runs OnReuse if it is set.
    void TriggerReuseAction() const;

private:
    std::function<void()> _onReuse;
    engine::Event<> _doReuse;
};

} // namespace game
