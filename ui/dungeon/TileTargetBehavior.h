#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"

namespace game
{

class View;

// Marks a valid target of a tile waiting for its target: releasing the pointer on it picks it.
// It lives only while that one targeting lasts.
class TileTargetBehavior final : public engine::Component,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler
{
public:
    engine::Event<View*> Targeted;

    void OnPointerDown(const engine::PointerEventData& /*event*/) override {}
    void OnPointerUp(const engine::PointerEventData& event) override;
    // The pointer was released on the target (also what a key or a test does).
    void RaiseTargeted();
};

} // namespace game
