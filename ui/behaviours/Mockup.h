#pragma once

#include "engine/Component.h"

namespace game
{

// Marks a stand-in that a template carries only for laying it out by eye: the object removes
// itself as soon as it is made.
class Mockup : public engine::Component
{
protected:
    void OnCreate() override;
};

} // namespace game
