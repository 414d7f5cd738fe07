#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/skeleton/TrackEntry.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine
{

class AnimationState;
class Skeleton;
class Sprite;
struct RegionAttachment;

// One attachment as the posed figure shows it: its sprite, its corners in the skeleton's space
// (bottom-left, bottom-right, top-right, top-left of the picture) and its colour (skeleton,
// slot and attachment colours multiplied).
struct PosedQuad
{
    const Sprite* sprite = nullptr;
    int slot = 0;
    std::array<Vec2, 4> corners;
    Color color;
};

// What the skeleton components share: the skeleton shown, its animation state and its skin,
// advanced and posed once per frame. It keeps the skeleton's data and art alive, and makes it
// safe for an animation callback to replace or clear the skeleton that is raising it.
//
// Asking for a skeleton, animation or skin that does not exist logs an error that names it and
// leaves the figure as it was, in its current pose.
class SkeletonFigure
{
public:
    SkeletonFigure();
    ~SkeletonFigure();
    SkeletonFigure(const SkeletonFigure&) = delete;
    SkeletonFigure& operator=(const SkeletonFigure&) = delete;

    // Shows the skeleton in its set-up pose with the initial skin, replacing what was shown.
    void SetSkeleton(SkeletonAsset asset);
    bool SetSkeleton(SkeletonLibrary& library, std::string_view name);
    void ClearSkeleton();
    bool HasSkeleton() const { return _skeleton != nullptr; }
    // Empty without a skeleton.
    const std::string& SkeletonName() const;
    const SkeletonAsset& Asset() const { return _asset; }

    Skeleton* GetSkeleton() { return _skeleton.get(); }
    const Skeleton* GetSkeleton() const { return _skeleton.get(); }
    AnimationState* GetAnimationState() { return _state.get(); }

    // The animation state's calls; without a skeleton they log an error and return none.
    Handle<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    Handle<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    bool HasAnimation(std::string_view name) const;
    // Seconds one play of the animation lasts; 0, with an error naming it, when there is none.
    float AnimationDuration(std::string_view name) const;

    // The skin applied whenever a skeleton is set (and at once to the one shown); empty keeps
    // the skin "default".
    void SetInitialSkin(std::string name);
    const std::string& InitialSkin() const { return _initialSkin; }
    // Swaps the skin, puts the slots back to their set-up pose and re-poses the figure.
    bool SetSkin(std::string_view name);

    // Advances the animations and poses the figure.
    void Advance(float seconds);
    // Calls fn(const PosedQuad&) for each attachment shown, in slot order (back to front).
    template <class Fn> void ForEachQuad(Fn&& fn) const
    {
        VisitQuads([](const PosedQuad& quad, void* context)
                   { (*static_cast<std::remove_reference_t<Fn>*>(context))(quad); },
                   const_cast<void*>(static_cast<const void*>(&fn)));
    }
    // The same without a template; drawing runs every frame, so it takes no std::function.
    void VisitQuads(void (*visit)(const PosedQuad&, void*), void* context) const;
    // The box around every attachment shown, in the skeleton's space; empty when none shows.
    struct Bounds
    {
        Vec2 min;
        Vec2 max;
        bool isEmpty = true;
    };
    Bounds PosedBounds() const;

private:
    void Pose();
    void ApplyInitialSkin();
    void RetireCurrent();

    SkeletonAsset _asset;
    std::unique_ptr<Skeleton> _skeleton;
    std::unique_ptr<AnimationState> _state;
    // What was replaced while the state raised its callbacks; it goes once the update is over.
    std::vector<std::unique_ptr<AnimationState>> _retiredStates;
    std::vector<std::unique_ptr<Skeleton>> _retiredSkeletons;
    std::vector<SkeletonAsset> _retiredAssets;
    std::string _initialSkin;
    bool _isAdvancing = false;
};

} // namespace engine
