#pragma once

#include "engine/Math.h"

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace engine
{

class Skin;
class SkeletonData;
struct RegionAttachment;

// A 2D affine map [a b; c d] plus a translation, as bones chain: points map as
// (a x + b y + tx, c x + d y + ty).
struct BoneMatrix
{
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    // Translate, then rotate (degrees, counter-clockwise), then scale.
    static BoneMatrix Local(float x, float y, float rotation, float scaleX, float scaleY);
    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    friend BoneMatrix operator*(const BoneMatrix& parent, const BoneMatrix& child);
};

// A bone's local values as posed this frame.
struct BonePose
{
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

// One figure made from shared skeleton data: the bones' current pose and world transforms, the
// slots' colours and attachments, the active skin and a colour that tints the whole figure.
// Animations pose it (AnimationState::Apply); code may pose it too. The owner (a skeleton
// component) keeps the data alive through the shared pointer.
class Skeleton
{
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *_data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return _data; }

    std::span<BonePose> Bones() { return _bones; }
    std::span<const BonePose> Bones() const { return _bones; }
    // Valid after UpdateWorldTransform, in the skeleton's own space.
    const BoneMatrix& WorldOf(int bone) const { return _world[static_cast<std::size_t>(bone)]; }
    void UpdateWorldTransform();

    std::size_t SlotCount() const { return _slots.size(); }
    // -1 when the skeleton has no such slot.
    int FindSlot(std::string_view name) const;
    Color SlotColor(int slot) const { return _slots[static_cast<std::size_t>(slot)].color; }
    void SetSlotColor(int slot, Color color)
    {
        _slots[static_cast<std::size_t>(slot)].color = color;
    }
    // None when the slot shows nothing.
    const RegionAttachment* SlotAttachment(int slot) const
    {
        return _slots[static_cast<std::size_t>(slot)].attachment;
    }
    // Shows the named attachment of the active skin (or of the skin "default"); an empty name
    // shows nothing. A name neither skin has is logged and the slot is left as it was.
    bool SetAttachment(int slot, std::string_view name);
    // The attachment the slot would show under that name, from the active skin or "default".
    const RegionAttachment* FindAttachment(int slot, std::string_view name) const;

    // Makes the named skin active; the slots keep the attachment names they show, now taken
    // from the new skin. An unknown skin is logged as an error naming it and the skeleton, and
    // the figure keeps its skin.
    bool SetSkin(std::string_view name);
    const Skin& GetSkin() const { return *_skin; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // Tints the whole figure, alpha included.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

private:
    struct SlotState
    {
        Color color;
        const RegionAttachment* attachment = nullptr;
    };

    std::shared_ptr<const SkeletonData> _data;
    const Skin* _skin;
    std::vector<BonePose> _bones;
    std::vector<BoneMatrix> _world;
    std::vector<SlotState> _slots;
    Color _color = Color::White();
};

} // namespace engine
