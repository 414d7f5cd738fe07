#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

namespace game
{

// The hidden spot in the corner of the interface canvas. Every tap counts; from the tenth on,
// each tap opens the debug panel.
class DebugListener final : public engine::Component, public engine::IPointerClickHandler
{
public:
    static constexpr int TAPS_TO_UNLOCK = 10;

    void OnPointerClick(const engine::PointerEventData& event) override;
    // What a tap does, for the spot and for tests.
    void Tap();
    int Clicks() const { return _clicks; }
    bool IsUnlocked() const { return _isUnlocked; }

private:
    int _clicks = 0;
    bool _isUnlocked = false;
};

} // namespace game
