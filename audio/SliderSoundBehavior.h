#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

#include <string>

namespace game
{

// Gives a volume slider its grab and release sounds, each as loud as the slider's position.
// A new grab stops a still-playing earlier one at once, since both are registered under one
// path.
class SliderSoundBehavior final : public engine::Component,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler
{
public:
    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    // Plays the path at the volume of the slider on the same object (full without one).
    void PlaySound(const std::string& path);
};

} // namespace game
