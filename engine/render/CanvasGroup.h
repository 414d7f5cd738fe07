#pragma once

#include "engine/render/RenderComponent.h"

namespace engine
{

// Settings for a whole branch of user interface at once. Alpha multiplies down the tree (a
// group at 0.5 inside one at 0.5 draws at 0.25); a group that does not block raycasts lets
// pointer hits pass through everything below it to whatever lies behind; a group that is not
// interactable turns off every control below it. A disabled group has no effect.
class CanvasGroup final : public RenderComponent
{
public:
    RenderRole Role() const override { return RenderRole::CanvasGroup; }

    float Alpha() const { return _alpha; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

private:
    float _alpha = 1.0f;
    bool _blocksRaycasts = true;
    bool _isInteractable = true;
};

} // namespace engine
