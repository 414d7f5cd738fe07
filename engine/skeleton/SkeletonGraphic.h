#pragma once

#include "engine/Handle.h"
#include "engine/render/Graphic.h"
#include "engine/skeleton/SkeletonFigure.h"

#include <string>
#include <string_view>

namespace engine
{

class DrawList;

// An animated figure drawn on a canvas: a skeleton posed by its animation state each frame and
// drawn as one quad per slot from the sprites of its atlas, in slot order. The graphic's colour
// tints the whole figure (a grey for stealth, black for a silhouette, alpha for fades) on top of
// the skeleton's own colour and the slots'. The skeleton's origin sits at the object's origin;
// Scale maps skeleton units to the object's units.
//
// Asking for a skeleton, animation or skin that does not exist logs an error that names it and
// leaves the figure as it was, in its current pose.
class SkeletonGraphic final : public Graphic
{
public:
    SkeletonGraphic();

    SkeletonFigure& Figure() { return _figure; }
    const SkeletonFigure& Figure() const { return _figure; }

    // The figure's calls, for the common cases.
    void SetSkeleton(SkeletonAsset asset) { _figure.SetSkeleton(std::move(asset)); }
    bool SetSkeleton(SkeletonLibrary& library, std::string_view name)
    {
        return _figure.SetSkeleton(library, name);
    }
    void ClearSkeleton() { _figure.ClearSkeleton(); }
    bool HasSkeleton() const { return _figure.HasSkeleton(); }
    const std::string& SkeletonName() const { return _figure.SkeletonName(); }
    Skeleton* GetSkeleton() { return _figure.GetSkeleton(); }
    AnimationState* GetAnimationState() { return _figure.GetAnimationState(); }
    Handle<TrackEntry> SetAnimation(int track, std::string_view name, bool loop)
    {
        return _figure.SetAnimation(track, name, loop);
    }
    Handle<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay)
    {
        return _figure.AddAnimation(track, name, loop, delay);
    }
    float AnimationDuration(std::string_view name) const { return _figure.AnimationDuration(name); }
    void SetInitialSkin(std::string name) { _figure.SetInitialSkin(std::move(name)); }
    bool SetSkin(std::string_view name) { return _figure.SetSkin(name); }

    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }
    // Plays on real time rather than game time, for figures that must move while the game is
    // paused.
    bool IsUsingRealTime() const { return _isUsingRealTime; }
    void SetUseRealTime(bool useRealTime) { _isUsingRealTime = useRealTime; }

    // The box around every attachment shown, in the object's space; empty when none shows.
    Rect PosedBounds() const;

    void Populate(DrawList& list, const Rect& rect, const Affine& localToTarget,
                  float alpha) const override;
    // Hits land on the box around the posed figure.
    bool HitTest(const Rect& rect, Vec2 localPoint) const override;

protected:
    void OnUpdate() override;

private:
    SkeletonFigure _figure;
    float _scale = 1.0f;
    bool _isUsingRealTime = false;
};

} // namespace engine
