#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// The narrator's television, raised into view while he tells how the run ended: it hums with
// static, and shows the final boss's defeat as a red flash that fades to black.
class Television final : public engine::Component
{
public:
    static constexpr double RISE_SECONDS = 0.6;
    static constexpr double DEFEAT_SECONDS = 1.2;

    // The television while it is up, or none.
    static Television* Current();
    static Television* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    engine::Routine Rise();
    engine::Routine Lower();
    void ShowPassiveIdle();
    void ShowDefeat();

    engine::Image* Screen() const;

private:
    engine::Handle<engine::Image> _screen;
};

// The cup of tea the narrator offers at the very end: it pops in, sways while he speaks and
// shrinks away.
class Tea final : public engine::Component
{
public:
    static constexpr double POP_SECONDS = 0.4;

    static Tea* Current();
    static Tea* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    void Dismiss();
};

} // namespace game
