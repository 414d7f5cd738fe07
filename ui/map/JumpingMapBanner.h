#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

#include <string>

namespace engine
{
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

// The banner over a location of the campaign map: it pops in with a bounce under the
// location's name and shrinks away again.
class JumpingMapBanner final : public engine::Component
{
public:
    static constexpr double POP_SECONDS = 0.3;

    // A hidden banner under the parent, above its middle by lift.
    static JumpingMapBanner& Create(engine::SceneObject& parent, float lift);

    JumpingMapBanner& Show(const std::string& locationName);
    // Shrinks the banner to nothing, then hides it.
    void Dismiss();

    bool IsShown() const;
    std::string Text() const;
    float Scale() const;

protected:
    void OnUpdate() override;

private:
    engine::Handle<engine::TextGraphic> _locationName;
    engine::Handle<engine::SceneObject> _banner;
    engine::Handle<engine::SceneObject> _scaler;
    double _elapsed = 0.0;
    bool _isPopping = false;
    bool _isLeaving = false;
};

} // namespace game
