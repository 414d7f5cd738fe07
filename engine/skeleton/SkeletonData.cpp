/*
 * Reads a skeleton's JSON into plain structs that mirror the file, then turns those into checked
 * runtime data in which bones, slots and events are referred to by index. Parse drives both steps,
 * and Load only fetches the text for it. The builder fills the data in a fixed order, because each
 * part looks up names in the parts stored before it. The first problem throws a SkeletonError, so
 * a caller gets a complete skeleton or none. The Find methods serve the builder while it works as
 * well as later users of the finished data.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/Files.h"
#include "engine/json/ObjectMapping.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace engine
{

namespace
{

// The file's shape, read by the object mapping; names are resolved into indices afterwards.
struct BoneJson
{
    std::string name;
    std::string parent;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    void Describe(ObjectMapper& m)
    {
        m.Field("name", name);
        m.Field("parent", parent);
        m.Field("x", x);
        m.Field("y", y);
        m.Field("rotation", rotation);
        m.Field("scaleX", scaleX);
        m.Field("scaleY", scaleY);
    }
};

// The bone is still a name here, and the colour is still text; BuildSlots resolves both. An empty
// attachment means the slot shows nothing in the set-up pose.
struct SlotJson
{
    std::string name;
    std::string bone;
    std::string color = "ffffffff";
    std::string attachment;

    void Describe(ObjectMapper& m)
    {
        m.Field("name", name);
        m.Field("bone", bone);
        m.Field("color", color);
        m.Field("attachment", attachment);
    }
};

// Width and height start at 0, which stands for the sprite's own size, so a file gives them only
// to override it.
struct AttachmentJson
{
    std::string sprite;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::string color = "ffffffff";

    void Describe(ObjectMapper& m)
    {
        m.Field("sprite", sprite);
        m.Field("x", x);
        m.Field("y", y);
        m.Field("rotation", rotation);
        m.Field("scaleX", scaleX);
        m.Field("scaleY", scaleY);
        m.Field("width", width);
        m.Field("height", height);
        m.Field("color", color);
    }
};

struct AngleKeyJson
{
    float time = 0.0f;
    float angle = 0.0f;
    // Left empty when the key names no curve, which ParseCurve reads as linear.
    std::string curve;

    void Describe(ObjectMapper& m)
    {
        m.Field("time", time);
        m.Field("angle", angle);
        m.Field("curve", curve);
    }
};

// Used directly for translation, where 0 on an axis means no offset from the set-up position.
// Scale needs another starting value and derives from this.
struct PairKeyJson
{
    float time = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    std::string curve;

    void Describe(ObjectMapper& m)
    {
        m.Field("time", time);
        m.Field("x", x);
        m.Field("y", y);
        m.Field("curve", curve);
    }
};

// Scale keys leave an axis they do not name at 1, not 0.
struct ScaleKeyJson : PairKeyJson
{
    // The base members are initialised to 0 first, so the body has to overwrite them. Scale
    // multiplies the set-up scale, and a 0 would flatten the bone: a key giving only x as 2 must
    // come out as (2, 1), not (2, 0).
    ScaleKeyJson()
    {
        x = 1.0f;
        y = 1.0f;
    }
};

struct ColorKeyJson
{
    float time = 0.0f;
    std::string color = "ffffffff";
    std::string curve;

    void Describe(ObjectMapper& m)
    {
        m.Field("time", time);
        m.Field("color", color);
        m.Field("curve", curve);
    }
};

struct AttachmentKeyJson
{
    float time = 0.0f;
    std::string name;

    void Describe(ObjectMapper& m)
    {
        m.Field("time", time);
        m.Field("name", name);
    }
};

struct BoneTimelineJson
{
    std::vector<AngleKeyJson> rotate;
    std::vector<PairKeyJson> translate;
    std::vector<ScaleKeyJson> scale;

    void Describe(ObjectMapper& m)
    {
        m.Field("rotate", rotate);
        m.Field("translate", translate);
        m.Field("scale", scale);
    }
};

struct SlotTimelineJson
{
    std::vector<ColorKeyJson> color;
    std::vector<AttachmentKeyJson> attachment;

    void Describe(ObjectMapper& m)
    {
        m.Field("color", color);
        m.Field("attachment", attachment);
    }
};

struct EventKeyJson
{
    float time = 0.0f;
    std::string name;

    void Describe(ObjectMapper& m)
    {
        m.Field("time", time);
        m.Field("name", name);
    }
};

// The maps are walked in name order, so the built timelines follow the sorted bone and slot names
// rather than their order in the file. Events stay a list because their order is checked against
// their times.
struct AnimationJson
{
    std::map<std::string, BoneTimelineJson> bones;
    std::map<std::string, SlotTimelineJson> slots;
    std::vector<EventKeyJson> events;

    void Describe(ObjectMapper& m)
    {
        m.Field("bones", bones);
        m.Field("slots", slots);
        m.Field("events", events);
    }
};

struct EventJson
{
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    void Describe(ObjectMapper& m)
    {
        m.Field("int", intValue);
        m.Field("float", floatValue);
        m.Field("string", stringValue);
    }
};

// Slot name, then attachment name.
using SkinJson = std::map<std::string, std::map<std::string, AttachmentJson>>;

// Bones and slots are lists because their order carries meaning: parents come before children, and
// later slots draw on top. Skins, events and animations are maps, so they reach the runtime data
// sorted by name.
struct SkeletonJson
{
    std::string name;
    float defaultMix = 0.0f;
    std::vector<BoneJson> bones;
    std::vector<SlotJson> slots;
    std::map<std::string, SkinJson> skins;
    std::map<std::string, EventJson> events;
    std::map<std::string, AnimationJson> animations;

    void Describe(ObjectMapper& m)
    {
        m.Field("name", name);
        m.Field("defaultMix", defaultMix);
        m.Field("bones", bones);
        m.Field("slots", slots);
        m.Field("skins", skins);
        m.Field("events", events);
        m.Field("animations", animations);
    }
};

constexpr std::string_view DEFAULT_SKIN = "default";

std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

} // namespace

// Turns the file's shape into the runtime data, checking every name on the way. Each failure
// names the skeleton and what is wrong.
class SkeletonDataBuilder
{
public:
    explicit SkeletonDataBuilder(SkeletonData& data) : _data(data) {}

    // The order of the calls matters. Slots look up bones, skins look up slots, and animations
    // look up bones, slots, skins and events. The set-up attachments are named by slots but can be
    // checked only once the skins exist, so that check stands apart from BuildSlots.
    void Build(const SkeletonJson& json)
    {
        _data._defaultMix = json.defaultMix;
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // refused along with negative values.
        if (!(json.defaultMix >= 0.0f))
        {
            Fail("its default mix is negative");
        }
        BuildBones(json.bones);
        BuildSlots(json.slots);
        BuildSkins(json.skins);
        BuildEvents(json.events);
        for (const auto& [name, animation] : json.animations)
        {
            BuildAnimation(name, animation);
        }
        CheckSetupAttachments();
    }

private:
    // Since this never returns, the callers can go on using an index or a value right after the
    // check, and ParseCurve may end without a return. The message quotes the skeleton's name, so
    // that must be set before the build starts.
    [[noreturn]] void Fail(const std::string& what) const
    {
        throw SkeletonError("Skeleton " + Quoted(_data._name) + ": " + what);
    }

    // Turns two hex digits at a time into a channel from 0 to 1, accepting either letter case. For
    // "ff8000" the pairs are 255, 128 and 0, giving about (1, 0.502, 0) with alpha 1. The where
    // text only serves the error message.
    Color ParseColor(std::string_view text, std::string_view where) const
    {
        auto hex = [](char c) -> int
        {
            if (c >= '0' && c <= '9')
            {
                return c - '0';
            }
            if (c >= 'a' && c <= 'f')
            {
                return c - 'a' + 10;
            }
            if (c >= 'A' && c <= 'F')
            {
                return c - 'A' + 10;
            }
            // No digit has this value, so a negative result marks a character that is not
            // hexadecimal.
            return -1;
        };
        if (text.size() != 6 && text.size() != 8)
        {
            Fail(std::string(where) + " has the colour " + Quoted(text) +
                 ", which is not RRGGBB or RRGGBBAA");
        }
        // Starting at 1 leaves a six-digit colour opaque, as the loop then runs three times and
        // never touches the fourth channel.
        float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (std::size_t i = 0; i < text.size() / 2; ++i)
        {
            const int high = hex(text[i * 2]);
            const int low = hex(text[i * 2 + 1]);
            if (high < 0 || low < 0)
            {
                Fail(std::string(where) + " has the colour " + Quoted(text) +
                     ", which is not hexadecimal");
            }
            channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return {channels[0], channels[1], channels[2], channels[3]};
    }

    // Matches the names exactly, in lower case. An unknown name is an error rather than a silent
    // fall back to linear, so a misspelt curve is noticed when the file loads.
    Curve ParseCurve(std::string_view text, std::string_view where) const
    {
        if (text.empty() || text == "linear")
        {
            return Curve::Linear;
        }
        if (text == "stepped")
        {
            return Curve::Stepped;
        }
        if (text == "smooth")
        {
            return Curve::Smooth;
        }
        Fail(std::string(where) + " has the unknown curve " + Quoted(text));
    }

    // Stores the bones in file order, so a bone's index is its position in the list. At least one
    // is required, and the first becomes the root, which keeps the parent index -1.
    void BuildBones(const std::vector<BoneJson>& bones)
    {
        if (bones.empty())
        {
            Fail("it has no bones");
        }
        for (std::size_t i = 0; i < bones.size(); ++i)
        {
            const BoneJson& json = bones[i];
            if (json.name.empty())
            {
                Fail("bone " + std::to_string(i) + " has no name");
            }
            if (_data.FindBone(json.name) >= 0)
            {
                Fail("the bone " + Quoted(json.name) + " is listed twice");
            }
            BoneData bone;
            bone.name = json.name;
            if (i == 0)
            {
                if (!json.parent.empty())
                {
                    Fail("the root bone " + Quoted(json.name) + " names a parent");
                }
            }
            else
            {
                // Only bones already stored can be found, so every parent index is smaller than
                // the child's own. This rules out loops and a bone being its own parent, and lets
                // a single forward pass compute world transforms. A later bone that leaves out its
                // parent fails here too, since no stored bone has an empty name.
                bone.parent = _data.FindBone(json.parent);
                if (bone.parent < 0)
                {
                    Fail("the bone " + Quoted(json.name) + " names the parent " +
                         Quoted(json.parent) + ", which is not a bone listed before it");
                }
            }
            bone.x = json.x;
            bone.y = json.y;
            bone.rotation = json.rotation;
            bone.scaleX = json.scaleX;
            bone.scaleY = json.scaleY;
            _data._bones.push_back(std::move(bone));
        }
    }

    // Keeps the file's order, which is the draw order, and makes a slot's index its place in it.
    // The attachment name is copied unchecked, because the skins that could hold it are not built
    // yet.
    void BuildSlots(const std::vector<SlotJson>& slots)
    {
        for (const SlotJson& json : slots)
        {
            if (json.name.empty())
            {
                Fail("a slot has no name");
            }
            if (_data.FindSlot(json.name) >= 0)
            {
                Fail("the slot " + Quoted(json.name) + " is listed twice");
            }
            SlotData slot;
            slot.name = json.name;
            slot.bone = _data.FindBone(json.bone);
            if (slot.bone < 0)
            {
                Fail("the slot " + Quoted(json.name) + " names the bone " + Quoted(json.bone) +
                     ", which does not exist");
            }
            slot.color = ParseColor(json.color, "the slot " + Quoted(json.name));
            slot.attachment = json.attachment;
            _data._slots.push_back(std::move(slot));
        }
    }

    void BuildSkins(const std::map<std::string, SkinJson>& skins)
    {
        const std::size_t slotCount = _data._slots.size();
        // The data must always hold a skin called "default", since DefaultSkin indexes the list
        // without a check and other skins fall back to it. A file without one gets an empty skin,
        // placed first.
        if (skins.find(std::string(DEFAULT_SKIN)) == skins.end())
        {
            _data._skins.emplace_back(std::string(DEFAULT_SKIN), slotCount);
        }
        for (const auto& [skinName, bySlot] : skins)
        {
            // Sized for all slots at once, so a slot this skin does not mention has an empty list.
            Skin skin(skinName, slotCount);
            for (const auto& [slotName, attachments] : bySlot)
            {
                const int slot = _data.FindSlot(slotName);
                if (slot < 0)
                {
                    Fail("the skin " + Quoted(skinName) + " names the slot " + Quoted(slotName) +
                         ", which does not exist");
                }
                for (const auto& [attachmentName, json] : attachments)
                {
                    const std::string where = "the attachment " + Quoted(attachmentName) +
                                              " of the skin " + Quoted(skinName);
                    if (json.sprite.empty())
                    {
                        Fail(where + " names no sprite");
                    }
                    RegionAttachment attachment;
                    attachment.name = attachmentName;
                    attachment.sprite = json.sprite;
                    attachment.x = json.x;
                    attachment.y = json.y;
                    attachment.rotation = json.rotation;
                    attachment.scaleX = json.scaleX;
                    attachment.scaleY = json.scaleY;
                    attachment.width = json.width;
                    attachment.height = json.height;
                    if (json.width < 0.0f || json.height < 0.0f)
                    {
                        Fail(where + " has a negative size");
                    }
                    attachment.color = ParseColor(json.color, where);
                    skin.Add(slot, std::move(attachment));
                }
            }
            _data._skins.push_back(std::move(skin));
        }
        // The position is looked up once the list is complete. With the skins "blue" and "default"
        // the map's order puts the default at index 1; had the file only "blue", the added one
        // would sit at 0. An index also stays right when the vector moves its elements as it
        // grows, which a pointer would not.
        for (std::size_t i = 0; i < _data._skins.size(); ++i)
        {
            if (_data._skins[i].Name() == DEFAULT_SKIN)
            {
                _data._defaultSkin = i;
            }
        }
    }

    // An event's index follows the sorted names, not the file: "step" listed before "door" still
    // gives door 0 and step 1. Event keys store these indices, so the list must be complete before
    // any animation is built.
    void BuildEvents(const std::map<std::string, EventJson>& events)
    {
        for (const auto& [name, json] : events)
        {
            _data._events.push_back({name, json.intValue, json.floatValue, json.stringValue});
        }
    }

    // Checks one key and then remembers its time in previous, which the caller sets to 0 before
    // each list. Equal times pass, so 0, 0.5, 0.5 is accepted while 0.5, 0.25 is not.
    void CheckTime(float time, const std::string& where, float& previous) const
    {
        // The negated comparison catches NaN, and the second test catches infinity, which would
        // otherwise become the animation's duration.
        if (!(time >= 0.0f) || !std::isfinite(time))
        {
            Fail(where + " has a key at a negative time");
        }
        if (time < previous)
        {
            Fail(where + " has keys out of time order");
        }
        previous = time;
    }

    // Resolves the names of one animation into indices and gathers its duration along the way. The
    // animation is assembled in a local and stored only at the end, after every key has passed its
    // checks.
    void BuildAnimation(const std::string& name, const AnimationJson& json)
    {
        AnimationData animation;
        animation.name = name;
        float duration = 0.0f;
        const std::string prefix = "the animation " + Quoted(name);
        for (const auto& [boneName, keys] : json.bones)
        {
            BoneTimeline timeline;
            timeline.bone = _data.FindBone(boneName);
            if (timeline.bone < 0)
            {
                Fail(prefix + " keys the bone " + Quoted(boneName) + ", which does not exist");
            }
            const std::string where = prefix + " on the bone " + Quoted(boneName);
            float last = 0.0f;
            for (const AngleKeyJson& key : keys.rotate)
            {
                CheckTime(key.time, where, last);
                timeline.rotate.push_back({key.time, key.angle, ParseCurve(key.curve, where)});
            }
            // Each list has its own time order, so the check starts over; without this, a
            // translation starting at 0 would be refused after a rotation ending at 1.
            last = 0.0f;
            for (const PairKeyJson& key : keys.translate)
            {
                CheckTime(key.time, where, last);
                timeline.translate.push_back(
                    {key.time, key.x, key.y, ParseCurve(key.curve, where)});
            }
            last = 0.0f;
            for (const ScaleKeyJson& key : keys.scale)
            {
                CheckTime(key.time, where, last);
                timeline.scale.push_back({key.time, key.x, key.y, ParseCurve(key.curve, where)});
            }
            // The keys are known to be in time order, so the last one holds the list's latest
            // time. With rotation ending at 1, translation at 0.5 and an event at 1.25, the
            // duration comes out as 1.25. Empty lists are skipped because back() needs an element.
            if (!timeline.rotate.empty())
            {
                duration = std::max(duration, timeline.rotate.back().time);
            }
            if (!timeline.translate.empty())
            {
                duration = std::max(duration, timeline.translate.back().time);
            }
            if (!timeline.scale.empty())
            {
                duration = std::max(duration, timeline.scale.back().time);
            }
            animation.bones.push_back(std::move(timeline));
        }
        for (const auto& [slotName, keys] : json.slots)
        {
            SlotTimeline timeline;
            timeline.slot = _data.FindSlot(slotName);
            if (timeline.slot < 0)
            {
                Fail(prefix + " keys the slot " + Quoted(slotName) + ", which does not exist");
            }
            const std::string where = prefix + " on the slot " + Quoted(slotName);
            float last = 0.0f;
            for (const ColorKeyJson& key : keys.color)
            {
                CheckTime(key.time, where, last);
                timeline.color.push_back(
                    {key.time, ParseColor(key.color, where), ParseCurve(key.curve, where)});
            }
            last = 0.0f;
            for (const AttachmentKeyJson& key : keys.attachment)
            {
                CheckTime(key.time, where, last);
                // An empty name is a valid key that hides the slot's picture, so it is not looked
                // up. Any other name needs to exist in some skin only, as the active skin can
                // change while the figure is in use.
                if (!key.name.empty() && !HasAttachmentAnywhere(timeline.slot, key.name))
                {
                    Fail(where + " shows the attachment " + Quoted(key.name) +
                         ", which no skin has for that slot");
                }
                timeline.attachment.push_back({key.time, key.name});
            }
            if (!timeline.color.empty())
            {
                duration = std::max(duration, timeline.color.back().time);
            }
            if (!timeline.attachment.empty())
            {
                duration = std::max(duration, timeline.attachment.back().time);
            }
            animation.slots.push_back(std::move(timeline));
        }
        float last = 0.0f;
        for (const EventKeyJson& key : json.events)
        {
            CheckTime(key.time, prefix + "'s events", last);
            // The key keeps only the index; the event's values stay in the shared list. An
            // undeclared name is an error, so a stored index always refers to an entry.
            const int event = _data.FindEvent(key.name);
            if (event < 0)
            {
                Fail(prefix + " fires the event " + Quoted(key.name) +
                     ", which is not declared under \"events\"");
            }
            animation.events.push_back({key.time, event});
            duration = std::max(duration, key.time);
        }
        animation.duration = duration;
        _data._animations.push_back(std::move(animation));
    }

    // Searches all skins rather than just the default, so an attachment that only one skin offers
    // still counts. Calls made before BuildSkins would find nothing.
    bool HasAttachmentAnywhere(int slot, std::string_view name) const
    {
        return std::any_of(_data._skins.begin(), _data._skins.end(),
                           [&](const Skin& skin) { return skin.Find(slot, name) != nullptr; });
    }

    // Slots that name no attachment are left out, since showing nothing in the set-up pose is
    // allowed.
    void CheckSetupAttachments() const
    {
        for (std::size_t i = 0; i < _data._slots.size(); ++i)
        {
            const SlotData& slot = _data._slots[i];
            if (!slot.attachment.empty() &&
                !HasAttachmentAnywhere(static_cast<int>(i), slot.attachment))
            {
                Fail("the slot " + Quoted(slot.name) + " shows the attachment " +
                     Quoted(slot.attachment) + ", which no skin has for it");
            }
        }
    }

    SkeletonData& _data;
};

// Gives null both for a slot outside the skin's range and for a name the slot lacks. The pointer
// leads into the skin's own list, so a later Add to that slot can invalidate it. There is no fall
// back to the default skin here.
const RegionAttachment* Skin::Find(int slot, std::string_view attachment) const
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= _bySlot.size())
    {
        return nullptr;
    }
    for (const RegionAttachment& candidate : _bySlot[static_cast<std::size_t>(slot)])
    {
        if (candidate.name == attachment)
        {
            return &candidate;
        }
    }
    return nullptr;
}

void Skin::Add(int slot, RegionAttachment attachment)
{
    if (slot < 0)
    {
        return;
    }
    // Grows the table to reach the slot: with 2 slots held, adding to slot 4 makes it 5, and slots
    // 2 and 3 stay empty.
    if (static_cast<std::size_t>(slot) >= _bySlot.size())
    {
        _bySlot.resize(static_cast<std::size_t>(slot) + 1);
    }
    auto& list = _bySlot[static_cast<std::size_t>(slot)];
    // Names stay unique within a slot, so Find, which stops at the first match, has just one
    // candidate. Replacing in place also keeps the attachment's position in the list.
    for (RegionAttachment& existing : list)
    {
        if (existing.name == attachment.name)
        {
            existing = std::move(attachment);
            return;
        }
    }
    list.push_back(std::move(attachment));
}

// The result is a view into the skin's list, empty for a slot out of range, and must not be kept
// across a later Add.
std::span<const RegionAttachment> Skin::AttachmentsOf(int slot) const
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= _bySlot.size())
    {
        return {};
    }
    return _bySlot[static_cast<std::size_t>(slot)];
}

// Mapping errors are rethrown as SkeletonError, so callers need to handle one type for bad JSON
// and bad names alike. That message uses the fallback name, because the file's own name may not
// have been read.
std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view jsonText,
                                                        std::string_view fallbackName)
{
    SkeletonJson json;
    try
    {
        FromJsonText(jsonText, json);
    }
    catch (const JsonMappingError& error)
    {
        throw SkeletonError("Skeleton " + Quoted(fallbackName) +
                            " cannot be read: " + error.what());
    }
    // The constructor is public so that make_shared can call it, but only this class can create
    // the Key it asks for. The object can be changed here and becomes const on return; if the
    // build throws, it is freed and nobody has seen it.
    auto data = std::make_shared<SkeletonData>(Key{});
    // Set before the build, because every message from Fail quotes it.
    data->_name = json.name.empty() ? std::string(fallbackName) : json.name;
    SkeletonDataBuilder(*data).Build(json);
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path,
                                                       std::string_view fallbackName)
{
    // The text belongs to this local, which lives until Parse has returned, so the view passed on
    // stays valid.
    const FileText file = Files::ReadAllText(path, MAX_FILE_BYTES);
    if (!file)
    {
        throw SkeletonError("Skeleton " + Quoted(fallbackName) + " cannot be read: " + file.error);
    }
    return Parse(*file.text, fallbackName);
}

// A plain search from the front, costing time in proportion to the bones. The builder relies on
// being able to call it on a half-filled list, where it sees just the bones stored so far.
int SkeletonData::FindBone(std::string_view name) const
{
    for (std::size_t i = 0; i < _bones.size(); ++i)
    {
        if (_bones[i].name == name)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const
{
    for (std::size_t i = 0; i < _slots.size(); ++i)
    {
        if (_slots[i].name == name)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer leads into the skin list and holds as long as the skeleton data does, so whoever
// keeps it must also keep the data alive.
const Skin* SkeletonData::FindSkin(std::string_view name) const
{
    for (const Skin& skin : _skins)
    {
        if (skin.Name() == name)
        {
            return &skin;
        }
    }
    return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const
{
    for (const AnimationData& animation : _animations)
    {
        if (animation.name == name)
        {
            return &animation;
        }
    }
    return nullptr;
}

int SkeletonData::FindEvent(std::string_view name) const
{
    for (std::size_t i = 0; i < _events.size(); ++i)
    {
        if (_events[i].name == name)
        {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Attachments in several skins may share a sprite; the set folds the repeats together and sorts
// the names. The strings are copies, so a caller may move from them without touching the data.
std::vector<std::string> SkeletonData::SpriteNames() const
{
    std::set<std::string> names;
    for (const Skin& skin : _skins)
    {
        for (std::size_t slot = 0; slot < skin.SlotCount(); ++slot)
        {
            for (const RegionAttachment& attachment : skin.AttachmentsOf(static_cast<int>(slot)))
            {
                names.insert(attachment.sprite);
            }
        }
    }
    return {names.begin(), names.end()};
}

} // namespace engine
