/*
 * Holds one figure's changing state over shared SkeletonData: local bone poses, world matrices and
 * what each slot shows. Poses are set first and UpdateWorldTransform then turns them into world
 * matrices, so it has to be called again after bones change. Slots point at attachments found
 * through the current skin and then the default one, and sharing _data keeps those pointers valid.
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/Log.h"
#include "engine/skeleton/SkeletonData.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace engine
{

// Scales first, then rotates by degrees, then moves. With rotation 90 and scaleX 2, the local
// point (1, 0) lands at (0, 2) before x and y are added.
BoneMatrix BoneMatrix::Local(float x, float y, float rotation, float scaleX, float scaleY)
{
    constexpr float RADIANS = 3.14159265358979323846f / 180.0f;
    const float cosine = std::cos(rotation * RADIANS);
    const float sine = std::sin(rotation * RADIANS);
    return {cosine * scaleX, -sine * scaleY, sine * scaleX, cosine * scaleY, x, y};
}

// The result applies q first and p second, so a parent stands on the left.
BoneMatrix operator*(const BoneMatrix& p, const BoneMatrix& q)
{
    return {p.a * q.a + p.b * q.c, p.a * q.b + p.b * q.d,          p.c * q.a + p.d * q.c,
            p.c * q.b + p.d * q.d, p.a * q.tx + p.b * q.ty + p.tx, p.c * q.tx + p.d * q.ty + p.ty};
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : _data(std::move(data))
{
    if (!_data)
    {
        throw std::invalid_argument("A skeleton needs its data");
    }
    // Set before the set-up pose, which looks attachments up through _skin.
    _skin = &_data->DefaultSkin();
    _bones.resize(_data->Bones().size());
    _world.resize(_data->Bones().size());
    _slots.resize(_data->Slots().size());
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::UpdateWorldTransform()
{
    const auto bones = _data->Bones();
    for (std::size_t i = 0; i < bones.size(); ++i)
    {
        // A parent at (10, 0) turned by 90 degrees, with scale 1, puts a child with local position
        // (5, 0) at (10, 5).
        const BonePose& pose = _bones[i];
        const BoneMatrix local =
            BoneMatrix::Local(pose.x, pose.y, pose.rotation, pose.scaleX, pose.scaleY);
        // Parents come first in the data, so the parent's world transform is already current.
        _world[i] =
            bones[i].parent < 0 ? local : _world[static_cast<std::size_t>(bones[i].parent)] * local;
    }
}

int Skeleton::FindSlot(std::string_view name) const
{
    return _data->FindSlot(name);
}

const RegionAttachment* Skeleton::FindAttachment(int slot, std::string_view name) const
{
    if (const RegionAttachment* own = _skin->Find(slot, name))
    {
        return own;
    }
    return _data->DefaultSkin().Find(slot, name);
}

// On failure the slot keeps what it showed; an empty name clears it and counts as success.
bool Skeleton::SetAttachment(int slot, std::string_view name)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= _slots.size())
    {
        Log::Error("Skeleton '" + _data->Name() + "' has no slot number " + std::to_string(slot));
        return false;
    }
    if (name.empty())
    {
        _slots[static_cast<std::size_t>(slot)].attachment = nullptr;
        return true;
    }
    const RegionAttachment* attachment = FindAttachment(slot, name);
    if (attachment == nullptr)
    {
        Log::Error("Skeleton '" + _data->Name() + "' has no attachment '" + std::string(name) +
                   "' for the slot '" + _data->Slots()[static_cast<std::size_t>(slot)].name + "'");
        return false;
    }
    _slots[static_cast<std::size_t>(slot)].attachment = attachment;
    return true;
}

bool Skeleton::SetSkin(std::string_view name)
{
    const Skin* skin = _data->FindSkin(name);
    if (skin == nullptr)
    {
        Log::Error("Skeleton '" + _data->Name() + "' has no skin '" + std::string(name) + "'");
        return false;
    }
    _skin = skin;
    for (std::size_t i = 0; i < _slots.size(); ++i)
    {
        if (const RegionAttachment* shown = _slots[i].attachment)
        {
            // An attachment with no namesake in the new or the default skin stays shown.
            if (const RegionAttachment* replacement =
                    FindAttachment(static_cast<int>(i), shown->name))
            {
                _slots[i].attachment = replacement;
            }
        }
    }
    return true;
}

void Skeleton::SetToSetupPose()
{
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose()
{
    const auto bones = _data->Bones();
    for (std::size_t i = 0; i < bones.size(); ++i)
    {
        _bones[i] = {bones[i].x, bones[i].y, bones[i].rotation, bones[i].scaleX, bones[i].scaleY};
    }
}

// Goes through the current skin, not always the default one. An attachment found in neither leaves
// the slot empty, with no error logged.
void Skeleton::SetSlotsToSetupPose()
{
    const auto slots = _data->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        _slots[i].color = slots[i].color;
        _slots[i].attachment = slots[i].attachment.empty()
                                   ? nullptr
                                   : FindAttachment(static_cast<int>(i), slots[i].attachment);
    }
}

} // namespace engine
