/*
 * Holds one skeleton with its animation state and asset, and turns the posed result into coloured
 * quads for drawing code. _state and _skeleton are set and dropped together, so a check on either
 * one stands for both. Each frame Advance moves the animations on, then Pose applies them to the
 * bones; VisitQuads only reads that pose. Callbacks raised inside Advance may swap the skeleton,
 * which is why replaced objects can pass through the retired lists.
 */
#include "engine/skeleton/SkeletonFigure.h"

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine
{

namespace
{

const std::string NO_NAME;

Color Multiply(Color a, Color b)
{
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

} // namespace

SkeletonFigure::SkeletonFigure() = default;
SkeletonFigure::~SkeletonFigure() = default;

// During an update the objects are moved, not destroyed, so they keep their addresses until
// Advance empties the lists. The moves leave the members null and the resets below then do
// nothing; outside an update those resets destroy the objects at once, the state first.
void SkeletonFigure::RetireCurrent()
{
    if (_isAdvancing)
    {
        // The old state may be raising the callback that got us here.
        _retiredStates.push_back(std::move(_state));
        _retiredSkeletons.push_back(std::move(_skeleton));
        _retiredAssets.push_back(std::move(_asset));
    }
    _state.reset();
    _skeleton.reset();
    _asset = {};
}

void SkeletonFigure::SetSkeleton(SkeletonAsset asset)
{
    // Checked before anything is retired, so an incomplete asset leaves the current figure in
    // place.
    if (!asset.data || !asset.atlas)
    {
        Log::Error("A figure was given a skeleton without its data or its art");
        return;
    }
    RetireCurrent();
    _asset = std::move(asset);
    _skeleton = std::make_unique<Skeleton>(_asset.data);
    _state = std::make_unique<AnimationState>(_asset.data);
    _state->SetDefaultMix(_asset.data->DefaultMix());
    // The skin goes on before the set-up pose is taken, and the world transforms come last because
    // they depend on both the bones and that pose.
    ApplyInitialSkin();
    _skeleton->SetToSetupPose();
    _skeleton->UpdateWorldTransform();
}

bool SkeletonFigure::SetSkeleton(SkeletonLibrary& library, std::string_view name)
{
    const SkeletonAsset* asset = library.Find(name);
    if (asset == nullptr)
    {
        return false;
    }
    // Passes a copy that shares ownership of the data and atlas, so the figure does not depend on
    // the library keeping its entry.
    SetSkeleton(*asset);
    return true;
}

void SkeletonFigure::ClearSkeleton()
{
    RetireCurrent();
}

const std::string& SkeletonFigure::SkeletonName() const
{
    // NO_NAME has static storage, so the returned reference stays valid after the call even
    // without a skeleton.
    return _asset.data ? _asset.data->Name() : NO_NAME;
}

Handle<TrackEntry> SkeletonFigure::SetAnimation(int track, std::string_view name, bool loop)
{
    if (!_state)
    {
        Log::Error("Cannot play '" + std::string(name) + "' on a figure without a skeleton");
        return {};
    }
    return _state->SetAnimation(track, name, loop);
}

Handle<TrackEntry> SkeletonFigure::AddAnimation(int track, std::string_view name, bool loop,
                                                float delay)
{
    if (!_state)
    {
        Log::Error("Cannot queue '" + std::string(name) + "' on a figure without a skeleton");
        return {};
    }
    return _state->AddAnimation(track, name, loop, delay);
}

bool SkeletonFigure::HasAnimation(std::string_view name) const
{
    return _asset.data && _asset.data->FindAnimation(name) != nullptr;
}

float SkeletonFigure::AnimationDuration(std::string_view name) const
{
    if (!_asset.data)
    {
        Log::Error("Cannot measure '" + std::string(name) + "' on a figure without a skeleton");
        return 0.0f;
    }
    const AnimationData* animation = _asset.data->FindAnimation(name);
    if (animation == nullptr)
    {
        Log::Error("Skeleton '" + _asset.data->Name() + "' has no animation '" + std::string(name) +
                   "'");
        return 0.0f;
    }
    return animation->duration;
}

void SkeletonFigure::SetInitialSkin(std::string name)
{
    _initialSkin = std::move(name);
    if (_skeleton)
    {
        ApplyInitialSkin();
        // Resetting the slots also wipes what the animations had set on them, so Pose must follow
        // to put the current frame back.
        _skeleton->SetSlotsToSetupPose();
        Pose();
    }
}

// Needs a skeleton; both callers make sure of one. An empty name leaves the skin as it is.
void SkeletonFigure::ApplyInitialSkin()
{
    if (!_initialSkin.empty())
    {
        _skeleton->SetSkin(_initialSkin);
    }
}

bool SkeletonFigure::SetSkin(std::string_view name)
{
    if (!_skeleton)
    {
        Log::Error("Cannot put the skin '" + std::string(name) +
                   "' on a figure without a skeleton");
        return false;
    }
    if (!_skeleton->SetSkin(name))
    {
        return false;
    }
    // Reached only once the new skin is accepted, so a refused name does not disturb the slots.
    // The reset drops attachments left from the old skin before the animations are applied again.
    _skeleton->SetSlotsToSetupPose();
    Pose();
    return true;
}

// Both pointers must be set. Applying writes local values, so the world transforms have to be
// worked out afterwards.
void SkeletonFigure::Pose()
{
    _state->Apply(*_skeleton);
    _skeleton->UpdateWorldTransform();
}

void SkeletonFigure::Advance(float seconds)
{
    // The flag also turns away a callback that calls Advance again, which would otherwise nest
    // updates and empty the retired lists too early.
    if (!_state || _isAdvancing)
    {
        return;
    }
    _isAdvancing = true;
    _state->Update(seconds);
    _isAdvancing = false;
    // The outer update has returned, so nothing it was running on is needed any more.
    _retiredStates.clear();
    _retiredSkeletons.clear();
    _retiredAssets.clear();
    // Tested again because a callback may have cleared the skeleton. If one was put in its place,
    // it is posed here without having been advanced by these seconds.
    if (_state)
    {
        Pose();
    }
}

void SkeletonFigure::VisitQuads(void (*visit)(const PosedQuad&, void*), void* context) const
{
    if (!_skeleton)
    {
        return;
    }
    const Skeleton& skeleton = *_skeleton;
    const auto slots = skeleton.Data().Slots();
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        const RegionAttachment* attachment = skeleton.SlotAttachment(static_cast<int>(i));
        if (attachment == nullptr)
        {
            continue;
        }
        const Sprite* sprite = _asset.atlas->Find(attachment->sprite);
        if (sprite == nullptr)
        {
            continue;
        }
        const Rect bounds = sprite->LocalBounds();
        if (bounds.IsEmpty())
        {
            continue;
        }
        // A positive attachment width is the wanted size, so a width of 50 on a sprite 100 wide
        // gives 0.5, and a scaleX of 2 then brings it back to 1. Zero or less keeps the sprite's
        // own size. The empty check above must stay ahead of these divisions.
        const float sizeX = attachment->width > 0.0f ? attachment->width / bounds.width : 1.0f;
        const float sizeY = attachment->height > 0.0f ? attachment->height / bounds.height : 1.0f;
        const BoneMatrix place =
            skeleton.WorldOf(slots[i].bone) *
            BoneMatrix::Local(attachment->x, attachment->y, attachment->rotation,
                              attachment->scaleX * sizeX, attachment->scaleY * sizeY);
        const Vec2 min = bounds.Min();
        const Vec2 max = bounds.Max();
        PosedQuad quad;
        quad.sprite = sprite;
        // The index counts skipped slots too, because SkeletonRenderer uses it to pick the
        // matching part.
        quad.slot = static_cast<int>(i);
        quad.corners = {place.Apply(min), place.Apply({max.x, min.y}), place.Apply(max),
                        place.Apply({min.x, max.y})};
        quad.color =
            Multiply(Multiply(skeleton.GetColor(), skeleton.SlotColor(static_cast<int>(i))),
                     attachment->color);
        // The quad lives on this stack frame, so a visitor must copy what it wants to keep.
        visit(quad, context);
    }
}

SkeletonFigure::Bounds SkeletonFigure::PosedBounds() const
{
    Bounds bounds;
    ForEachQuad(
        [&](const PosedQuad& quad)
        {
            for (const Vec2 corner : quad.corners)
            {
                // The first corner seeds the box, so a figure away from the origin is not
                // stretched to include it. Corners (3, 4) and then (5, 1) give min (3, 1) and max
                // (5, 4).
                if (bounds.isEmpty)
                {
                    bounds = {corner, corner, false};
                }
                bounds.min = {std::min(bounds.min.x, corner.x), std::min(bounds.min.y, corner.y)};
                bounds.max = {std::max(bounds.max.x, corner.x), std::max(bounds.max.y, corner.y)};
            }
        });
    return bounds;
}

} // namespace engine
