#pragma once

#include "engine/Math.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// A skeleton file that cannot be used: not JSON, a value of the wrong kind, or a name that
// refers to nothing. The message names the skeleton and the place.
class SkeletonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A bone's place relative to its parent: position, rotation in degrees (counter-clockwise) and
// scale. Bones come parents first; the first bone is the root and has no parent (-1).
struct BoneData
{
    std::string name;
    int parent = -1;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

// A picture fastened to a slot: a sprite by name, placed in its bone's space. A width or
// height of 0 keeps the sprite's own size.
struct RegionAttachment
{
    std::string name;
    std::string sprite;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
    Color color = Color::White();
};

// A place in the draw order that shows one attachment at a time on a bone. Slots draw in the
// order they are listed, later ones on top.
struct SlotData
{
    std::string name;
    int bone = 0;
    Color color = Color::White();
    // The attachment shown in the set-up pose; empty for none.
    std::string attachment;
};

// A named set of attachments by slot. Swapping skins changes a figure's look while its bones
// and animations stay the same; a name missing from the active skin falls back to the skin
// "default".
class Skin
{
public:
    Skin(std::string name, std::size_t slotCount) : _name(std::move(name)), _bySlot(slotCount) {}

    const std::string& Name() const { return _name; }
    const RegionAttachment* Find(int slot, std::string_view attachment) const;
    // Replaces an attachment of the same name on the slot.
    void Add(int slot, RegionAttachment attachment);
    std::span<const RegionAttachment> AttachmentsOf(int slot) const;
    std::size_t SlotCount() const { return _bySlot.size(); }

private:
    std::string _name;
    std::vector<std::vector<RegionAttachment>> _bySlot;
};

// How a key frame moves on to the next one.
enum class Curve : std::uint8_t
{
    Linear,
    // Holds the key's value until the next key.
    Stepped,
    // Eases in and out (smoothstep).
    Smooth,
};

struct AngleKey
{
    float time = 0.0f;
    float angle = 0.0f;
    Curve curve = Curve::Linear;
};

struct PairKey
{
    float time = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    Curve curve = Curve::Linear;
};

struct ColorKey
{
    float time = 0.0f;
    Color color = Color::White();
    Curve curve = Curve::Linear;
};

struct AttachmentKey
{
    float time = 0.0f;
    // Empty: the slot shows nothing.
    std::string attachment;
};

// Key frames of one bone. Rotation adds to the set-up rotation, translation to the set-up
// position, and scale multiplies the set-up scale, so one animation fits bones of any length.
struct BoneTimeline
{
    int bone = 0;
    std::vector<AngleKey> rotate;
    std::vector<PairKey> translate;
    std::vector<PairKey> scale;
};

// Key frames of one slot: its colour (absolute) and the attachment it shows.
struct SlotTimeline
{
    int slot = 0;
    std::vector<ColorKey> color;
    std::vector<AttachmentKey> attachment;
};

// A named moment an animation announces to its listeners (a door knock, a footstep), with
// optional values.
struct EventData
{
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

struct EventKey
{
    float time = 0.0f;
    int event = 0;
};

// One animation: timelines and events; its duration is the time of its last key.
struct AnimationData
{
    std::string name;
    float duration = 0.0f;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    // Sorted by time.
    std::vector<EventKey> events;
};

// A skeleton as loaded from our JSON format: bones, slots, skins, events and animations. It is
// immutable once loaded and shared by every figure made from it.
//
//     {
//       "name": "lantern", "defaultMix": 0.1,
//       "bones": [ {"name": "root"}, {"name": "arm", "parent": "root", "y": 40, "rotation": 90} ],
//       "slots": [ {"name": "glass", "bone": "arm", "attachment": "lit", "color": "ffffffff"} ],
//       "skins": { "default": { "glass": { "lit": {"sprite": "glass", "x": 10, "width": 30} } } },
//       "events": { "flicker": {"int": 1, "float": 0.5, "string": "x"} },
//       "animations": { "swing": {
//         "bones": { "arm": { "rotate": [ {"time": 0, "angle": 0, "curve": "smooth"},
//                                         {"time": 1, "angle": 15} ],
//                             "translate": [ {"time": 0, "x": 0, "y": 0} ],
//                             "scale": [ {"time": 0, "x": 1, "y": 1} ] } },
//         "slots": { "glass": { "color": [ {"time": 0, "color": "ffffff80"} ],
//                               "attachment": [ {"time": 0.5, "name": ""} ] } },
//         "events": [ {"time": 0.25, "name": "flicker"} ] } }
//     }
//
// Colours are hexadecimal "RRGGBB" or "RRGGBBAA". Curves are "linear" (the default), "stepped"
// and "smooth". Keys of other names are ignored, so a file may carry data of its own beside.
class SkeletonData
{
public:
    // The most a skeleton file is read with; the shipped ones are a few tens of kilobytes.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{4} << 20;

    class Key
    {
        friend class SkeletonData;
        Key() = default;
    };

    // Throws SkeletonError. The skeleton's name is its "name", else fallbackName.
    static std::shared_ptr<const SkeletonData> Parse(std::string_view jsonText,
                                                     std::string_view fallbackName);
    // Reads and parses a file; throws SkeletonError naming the file when it cannot be read.
    static std::shared_ptr<const SkeletonData> Load(const std::string& path,
                                                    std::string_view fallbackName);

    explicit SkeletonData(Key) {}

    const std::string& Name() const { return _name; }
    // The mix a new animation starts with when it replaces another on a track.
    float DefaultMix() const { return _defaultMix; }
    std::span<const BoneData> Bones() const { return _bones; }
    std::span<const SlotData> Slots() const { return _slots; }
    std::span<const Skin> Skins() const { return _skins; }
    std::span<const AnimationData> Animations() const { return _animations; }
    std::span<const EventData> Events() const { return _events; }

    // -1 or none when there is no such name.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const AnimationData* FindAnimation(std::string_view name) const;
    int FindEvent(std::string_view name) const;
    // The skin "default"; an empty one when the file has none.
    const Skin& DefaultSkin() const { return _skins[_defaultSkin]; }

    // Every sprite name an attachment of any skin draws, each once, sorted.
    std::vector<std::string> SpriteNames() const;

private:
    friend class SkeletonDataBuilder;

    std::string _name;
    float _defaultMix = 0.0f;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<Skin> _skins;
    std::size_t _defaultSkin = 0;
    std::vector<AnimationData> _animations;
    std::vector<EventData> _events;
};

} // namespace engine
