/*
 * Holds the non-template half of the mapping: the writer's numbering of shared objects, the
 * reader's claiming of those numbers, and the building of error messages. While writing,
 * ReferenceTo flags each number a repeat needs, and only Finish, run after the last Encode, knows
 * which marks become "$id". While reading, ClaimId registers a number before its object is built,
 * so a reference from inside that object is recognised as a cycle. Both sides keep a path current
 * as they descend, and their Fail methods put it into the exception.
 */
#include "engine/json/ObjectMapping.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <system_error>

#if defined(__GNUC__) || defined(__clang__)
#include <cxxabi.h>
#endif

namespace engine
{
namespace
{

// Outside data can hold long texts; messages quote only their start.
constexpr std::size_t QUOTED_LENGTH = 80;

// Texts are cut through Quote, and arrays and objects are only named, so a large subtree never
// lands in an error message.
std::string TextOfKind(const JsonValue& json)
{
    if (json.is_string())
    {
        return "the text " + mapping::Quote(json.get_ref<const std::string&>());
    }
    if (json.is_number() || json.is_boolean())
    {
        return json.dump();
    }
    if (json.is_null())
    {
        return "null";
    }
    return std::string(json.is_array() ? "an array" : "an object");
}

} // namespace

std::string JsonPath::ToString() const
{
    std::string text = "$";
    // Parts hold views of the keys, not copies, so each key's storage must outlive the scope that
    // pushed it.
    for (const Part& part : _parts)
    {
        if (part.isIndex)
        {
            text += "[" + std::to_string(part.index) + "]";
        }
        else
        {
            text += ".";
            text.append(part.key.substr(0, QUOTED_LENGTH));
        }
    }
    return text;
}

namespace mapping
{

std::string TypeName(const std::type_info& type)
{
#if defined(__GNUC__) || defined(__clang__)
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter. If it fails,
    // the raw name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    if (status == 0 && name)
    {
        return name.get();
    }
#endif
    return type.name();
}

std::string Quote(std::string_view text)
{
    const bool isCut = text.size() > QUOTED_LENGTH;
    std::string shown(text.substr(0, QUOTED_LENGTH));
    // Cutting may split a multi-byte character; the replacement handler keeps the message
    // printable whatever the bytes were.
    std::string quoted = JsonTree(shown).dump(-1, ' ', false, JsonTree::error_handler_t::replace);
    if (isCut)
    {
        // Goes in before the closing quote: a text of 100 bytes shows its first 80, then the dots,
        // then the quote.
        quoted.insert(quoted.size() - 1, "...");
    }
    return quoted;
}

} // namespace mapping

// ---------------------------------------------------------------------------------------------

void JsonWriter::Finish(JsonTree& document)
{
    SettleIds(document);
    // The keys are addresses, which later objects may reuse, so they must not outlive this
    // document.
    _shared.clear();
}

void JsonWriter::SettleIds(JsonTree& node) const
{
    if (node.is_array())
    {
        for (JsonTree& element : node)
        {
            SettleIds(element);
        }
        return;
    }
    if (!node.is_object())
    {
        return;
    }
    auto& members = node.get_ref<JsonTree::object_t&>();
    // WriteObject puts the mark first, so looking at the front is enough. The binary check leaves
    // alone a member that merely has the key "$id" with an ordinary value.
    if (!members.empty() && members.front().first == "$id" && members.front().second.is_binary())
    {
        const std::uint64_t number = members.front().second.get_binary().subtype();
        // With number 3, a flagged mark becomes "$id": "3"; an unflagged one is erased, and the
        // object shows no trace of it.
        if (number < _isReferenced.size() && _isReferenced[number])
        {
            members.front().second = JsonTree(std::to_string(number));
        }
        else
        {
            members.erase(members.begin());
        }
    }
    for (auto& member : members)
    {
        SettleIds(member.second);
    }
}

void JsonWriter::Fail(std::string_view message) const
{
    // The path becomes text before the throw unwinds the scopes that pop it.
    throw JsonMappingError("Cannot write " + _path.ToString() + ": " + std::string(message));
}

std::optional<JsonTree> JsonWriter::ReferenceTo(const void* identity)
{
    const auto found = _shared.find(identity);
    if (found == _shared.end())
    {
        return std::nullopt;
    }
    SharedRecord& record = found->second;
    // WriteObject clears this flag only after describing the members, so meeting it set means the
    // object was reached from within itself.
    if (record.isInProgress)
    {
        Fail("the object contains itself (a cycle of shared objects cannot be saved)");
    }
    // In range because the writer adds one entry here for every number it hands out; keep the two
    // in step.
    _isReferenced[record.number] = true;
    JsonMembers reference;
    reference.emplace_back("$ref", JsonTree(std::to_string(record.number)));
    return MakeObject(std::move(reference));
}

JsonTree JsonWriter::MakeObject(JsonMembers&& members)
{
    JsonTree object(JsonTree::value_t::object);
    auto& list = object.get_ref<JsonTree::object_t&>();
    // Room for all first, so the members are moved in once and never copied.
    list.reserve(members.size());
    for (auto& [key, value] : members)
    {
        // Appends without searching for an equal key, so duplicates must be refused earlier, as
        // WriteField does.
        list.emplace_back(std::move(key), std::move(value));
    }
    return object;
}

JsonTree JsonWriter::EncodeFloat(float value)
{
    // The JSON library would print NaN or infinity as null, losing the value silently.
    if (!std::isfinite(value))
    {
        Fail("a number that is not finite cannot be saved");
    }
    // The shortest text that reads back as this float ("1.3", not 1.2999999523162842), carried
    // as the double of that text so the printer writes the same short form.
    char buffer[32];
    // The shortest form of a float stays well under 32 characters, for example -1.1754944e-38 with
    // 14.
    const auto printed = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double widened = 0.0;
    std::from_chars(buffer, printed.ptr, widened);
    return JsonTree(widened);
}

JsonTree JsonWriter::EncodeDouble(double value)
{
    if (!std::isfinite(value))
    {
        Fail("a number that is not finite cannot be saved");
    }
    return JsonTree(value);
}

JsonTree JsonWriter::EncodeRaw(const RawJson& raw)
{
    if (raw.IsNull())
    {
        return JsonTree(nullptr);
    }
    // The parser doesn't know where the value sits in the document, so its error is passed on
    // through Fail, which adds the path.
    try
    {
        return JsonTree(ParseJson(raw.text));
    }
    catch (const JsonMappingError& error)
    {
        Fail(std::string("the kept value is not JSON: ") + error.what());
    }
}

// ---------------------------------------------------------------------------------------------

JsonReader::Nesting::Nesting(JsonReader& reader) : _reader(reader)
{
    if (++reader._depth > reader._limits.maxDepth)
    {
        // A constructor that throws gets no destructor call, so the level is taken back by hand.
        // With a limit of 2, the third level raises the count to 3, restores 2 and fails.
        --reader._depth;
        reader.Fail("objects and arrays are nested deeper than " +
                    std::to_string(reader._limits.maxDepth) + " levels");
    }
}

void JsonReader::Fail(std::string_view message) const
{
    throw JsonMappingError("Cannot read " + _path.ToString() + ": " + std::string(message));
}

void JsonReader::FailKind(std::string_view expected, const JsonValue& found) const
{
    Fail("expected " + std::string(expected) + ", found " + TextOfKind(found));
}

std::string JsonReader::ClaimId(const JsonValue& object)
{
    const JsonValue* id = FindKey(object, "$id");
    if (id == nullptr)
    {
        return {};
    }
    Scope scope(*this, std::string_view("$id"));
    // An empty number is refused because DecodeShared takes an empty result to mean that the
    // object has no "$id".
    if (!id->is_string() || id->get_ref<const std::string&>().empty())
    {
        FailKind("an object number as text", *id);
    }
    const std::string& text = id->get_ref<const std::string&>();
    // The new entry is incomplete until DecodeShared fills it in after reading the object; emplace
    // leaves an existing entry untouched and reports the duplicate.
    if (!_ids.emplace(text, KnownObject{}).second)
    {
        Fail("the object number " + mapping::Quote(text) + " is given twice");
    }
    return text;
}

const JsonValue* JsonReader::FindKey(const JsonValue& object, std::string_view key)
{
    // The pointer refers into the document being read, so it's valid only while that document
    // lives unchanged.
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// ---------------------------------------------------------------------------------------------

std::string DumpJson(const JsonTree& tree, JsonLayout layout)
{
    try
    {
        // dump throws on strings that are not UTF-8; the catch turns this into the mapping's own
        // exception type.
        return layout == JsonLayout::Pretty ? tree.dump(4) : tree.dump();
    }
    catch (const JsonTree::exception& error)
    {
        throw JsonMappingError(std::string("Cannot write the JSON text: ") + error.what());
    }
}

} // namespace engine
