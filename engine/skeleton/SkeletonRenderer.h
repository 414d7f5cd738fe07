#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/skeleton/SkeletonFigure.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class SceneObject;
class SpriteRenderer;

// An animated figure placed in the world (the narrator behind the board, the journey map):
// the skeleton is drawn by one sprite renderer per slot, on child objects this component makes
// under its own object, in slot order, so the cameras sort the figure among the other sprites
// by its sorting order and depth. The parts follow the posed bones every late update; the
// colour tints the whole figure. A bone stretched unevenly under a turned parent is drawn
// without its shear.
class SkeletonRenderer final : public Component
{
public:
    SkeletonRenderer();
    ~SkeletonRenderer() override;

    SkeletonFigure& Figure() { return _figure; }
    const SkeletonFigure& Figure() const { return _figure; }

    // Shows the skeleton and rebuilds the part objects; an unknown name is logged and the
    // figure keeps what it shows.
    void SetSkeleton(SkeletonAsset asset);
    bool SetSkeleton(SkeletonLibrary& library, std::string_view name);
    void ClearSkeleton();
    Handle<TrackEntry> SetAnimation(int track, std::string_view name, bool loop)
    {
        return _figure.SetAnimation(track, name, loop);
    }
    Handle<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay)
    {
        return _figure.AddAnimation(track, name, loop, delay);
    }
    bool SetSkin(std::string_view name) { return _figure.SetSkin(name); }

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool IsUsingRealTime() const { return _isUsingRealTime; }
    void SetUseRealTime(bool useRealTime) { _isUsingRealTime = useRealTime; }

    // Brings the part objects in line with the current pose; the late update does this.
    void Sync();

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void DropParts();
    void EnsureParts(std::size_t count);

    SkeletonFigure _figure;
    std::vector<Handle<SceneObject>> _parts;
    std::vector<Handle<SpriteRenderer>> _renderers;
    Color _color = Color::White();
    int _sortingOrder = 0;
    bool _isUsingRealTime = false;
};

} // namespace engine
