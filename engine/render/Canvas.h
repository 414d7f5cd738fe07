#pragma once

#include "engine/Math.h"
#include "engine/render/RenderComponent.h"

namespace engine
{

class RectTransform;

enum class RenderMode
{
    // Covers the screen, drawn over everything the cameras draw.
    ScreenSpace,
    // Placed by its transform like any object and drawn by the cameras among the sprites.
    WorldSpace,
};

// The root of a piece of user interface: the graphics below it are drawn in tree order, each
// on top of the ones before. A screen-space canvas keeps its object at the screen's centre,
// scaled so that the reference resolution's height fills the screen's height; its rectangle is
// the screen in reference units, and world space below it is screen pixels. A world-space
// canvas takes its size from its rectangle and is sorted among the sprites by sorting order
// and depth. A canvas inside another canvas draws as part of it. It adds a RectTransform to
// its object when there is none.
class Canvas final : public RenderComponent
{
public:
    RenderRole Role() const override { return RenderRole::Canvas; }

    RenderMode GetRenderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode);
    // The design size of a screen-space canvas's interface, 1920 x 1080 unless set.
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution) { _referenceResolution = resolution; }
    // Screen pixels per reference unit for a screen-space canvas (the screen's height over the
    // reference height); 1 for world space.
    float ScaleFactor() const;
    // Higher orders draw later: over lower screen-space canvases, or over sprites of a lower
    // order in world space.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    RectTransform& GetRectTransform();

protected:
    void OnCreate() override;

private:
    friend class SceneCollector;

    float ScaleFactorFor(int screenHeight) const;
    // Puts a screen-space canvas over a screen of this size.
    void FitScreen(int width, int height);

    RenderMode _renderMode = RenderMode::ScreenSpace;
    Vec2 _referenceResolution{1920.0f, 1080.0f};
    int _sortingOrder = 0;
};

} // namespace engine
