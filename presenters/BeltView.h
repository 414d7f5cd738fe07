#pragma once

#include "core/View.h"

#include <array>

namespace engine
{
class SceneObject;
class Tween;
} // namespace engine

namespace game
{

class Belt;

// The view of a belt on screen, held by the scene's directory of views (the hero's) or by a
// companion's belt. The dungeon views build the hero's and register it there; until they do, and
// in runs without views, the directory holds none, so callers that find none treat the belt as
// not drawn at all.
class BeltView : public View
{
public:
    static constexpr int SLOT_COUNT = 4;

    // The model base binds a view model; a belt is bound through its own overload below.
    using View::Attach;

    // Shows this belt; the belt learns its view.
    virtual void Attach(Belt& belt) = 0;
    // The four objects the belt tiles' views sit under, index = belt slot.
    virtual std::array<engine::SceneObject*, SLOT_COUNT> BeltSlots() const = 0;
    // Slides the view off the bottom of the screen; hidden from the start of the slide.
    virtual engine::Tween& Hide() = 0;
    // Slides the view back; it counts as hidden until the slide has ended.
    virtual engine::Tween& Show() = 0;
    // True from the start of a Hide until a Show has finished.
    virtual bool IsHidden() const = 0;
};

} // namespace game
