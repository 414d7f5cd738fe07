#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <vector>

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// The tutorial's ping: a ring that grows and fades over an element, again and again, until the
// tutorial clears it. Made from the "ping" template of the core interface pack.
class Ping : public engine::Component
{
public:
    static constexpr float GROW_TO = 4.0f;
    static constexpr double GROW_SECONDS = 1.0;
    static constexpr double FADE_AT_SECONDS = 0.7;
    static constexpr double FADE_SECONDS = 0.3;

    // None, with the error logged, when the template cannot give one.
    static Ping* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    Ping& SetColor(engine::Color color);
    // Opaque white again.
    void Recycle();
    engine::Image* GetImage() const;

protected:
    // Each showing starts the loop afresh, so a reused ping never carries an old one.
    void OnEnable() override { StartLoop(); }
    // A fresh ping is wired to its ring only after it was first enabled.
    void OnStart() override { StartLoop(); }
    void OnDisable() override;

private:
    void StartLoop();

    engine::Handle<engine::Image> _image;
};

// Holds the pings the tutorial put up, so that one call clears them all.
class Pinger : public engine::Component
{
public:
    // The pinger, made on a new object of its own when there is none or it was destroyed.
    static Pinger& Instance();

    // A ping over the object, at its centre, scaled in the plane; none when no ping can be made.
    Ping* PingObject(engine::SceneObject& object, float pingScale);
    // Turns off every ping put up and forgets them.
    void ClearAllPings();

private:
    static inline engine::Handle<Pinger> _instance;
    std::vector<engine::Handle<Ping>> _pings;
};

} // namespace game
