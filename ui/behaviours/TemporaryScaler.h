#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace game
{

// Draws its object larger for as long as it exists: when it starts, the object's width and
// height grow by the factor (its depth becomes 1), and when it is destroyed the object's scale
// is as it was. Removing the scaler is how the enlargement is undone.
class TemporaryScaler final : public engine::Component
{
public:
    // Takes effect when the scaler starts: set it in the step that adds the scaler.
    void SetScale(float newScale) { _newScale = newScale; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Vec3 _originalScale{1.0f, 1.0f, 1.0f};
    float _newScale = 0.0f;
    bool _hasStarted = false;
};

} // namespace game
