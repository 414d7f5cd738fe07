#pragma once

#include "core/StackableUi.h"

namespace game::testing
{

// A screen with no view and no answer of its own: it only takes its place on a stack, as one a
// battle or a draft may open over another does.
class InertScreen final : public StackableUi
{
public:
    void OnDismiss() override {}
    void OnGainFocus() override {}
    void OnLoseFocus() override {}
    bool IsDismissable() override { return false; }
    bool PopAutomaticallyOnDismiss() override { return false; }
    engine::SceneObject* GetGameObject() override { return nullptr; }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}
};

} // namespace game::testing
