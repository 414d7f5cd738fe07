#pragma once

#include "engine/Component.h"

namespace game
{

// Lines its active children up from left to right, each by its rectangle's width plus the
// spacing, gliding each to its place whenever the row changes (a child shown, hidden or
// resized). Inactive children take no room. A glide starts on every frame on which a child is
// not yet in place; the newest one steers, and the older ones run out within GLIDE_SECONDS.
// Within SETTLED_DISTANCE of its place a child is set there, so the row comes to rest.
class AnimatedHorizontalLayout : public engine::Component
{
public:
    static constexpr double GLIDE_SECONDS = 0.2;
    // Closer than this a child is in place and is set there rather than glided.
    static constexpr float SETTLED_DISTANCE = 0.01f;

    // Setting: the gap between children in scene units.
    int Spacing = 0;

protected:
    void OnUpdate() override;
};

} // namespace game
