#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <string>

namespace engine
{
class SceneObject;
}

namespace game
{

// Turns pointer clicks, enters and exits on its object into named events that views subscribe
// to: a tap on the intro, on a deck or reward view, a hover over a treasure or perk. Views add
// one in code or find it on their template. The events are raised inside the pointer dispatch.
class ClickMonitorBehavior : public engine::Component,
                             public engine::IPointerClickHandler,
                             public engine::IPointerEnterHandler,
                             public engine::IPointerExitHandler
{
public:
    using OnClickHandler = engine::Event<const std::string&>;
    using OnMouseOverHander = engine::Event<const std::string&, engine::SceneObject&>;
    using OnMouseOutHandler = engine::Event<engine::SceneObject&>;

    void OnPointerClick(const engine::PointerEventData& event) override;
    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;

    // A setting: handed to the click and hover listeners, so that one listener can tell
    // several monitors apart.
    std::string Tag;
    // Raised with the tag on a click.
    OnClickHandler Clicked;
    // Run on a click after Clicked; may be empty.
    std::function<void()> OnClickAction;
    // Raised with the tag and the monitor's own object when the pointer enters.
    OnMouseOverHander MouseOver;
    // Raised with the monitor's own object when the pointer leaves.
    OnMouseOutHandler MouseOut;
};

} // namespace game
