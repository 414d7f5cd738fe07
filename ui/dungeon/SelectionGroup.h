#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <functional>
#include <vector>

namespace engine
{
class SceneObject;
} // namespace engine

namespace game
{

// An entry a selection group's arrow can point at.
class SelectionTarget final : public engine::Component
{
};

// A keyboard selection arrow over a row of entries: the arrow sits beside the selected entry.
class SelectionGroup final : public engine::Component
{
public:
    static constexpr const char* NO_ARROW_MESSAGE = "Arrow must be defined";

    std::vector<engine::Handle<SelectionTarget>> Targets;
    engine::Vec3 ArrowOffset;
    int SelectedIndex = 0;
    engine::Handle<engine::SceneObject> Arrow;
    std::function<void()> OnTriggeredAction = [] {};

    // Shows the arrow at the selected entry, offset; nothing while no entry is selected.
    void Sync();

protected:
    // Without an arrow the group fails; otherwise the arrow is hidden until the first Sync.
    void OnStart() override;
};

} // namespace game
