#pragma once

#include "engine/json/EnumNames.h"
#include "engine/json/JsonText.h"
#include "engine/json/RawJson.h"
#include "engine/json/TypeRegistry.h"

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

// The object-to-JSON mapping every save file uses.
//
// A saved class describes its members once, by name, in a member function
//
//     void Describe(engine::ObjectMapper& m) { m.Field("Hp", Hp); m.Field("Name", Name); }
//
// (or a free function Describe(engine::ObjectMapper&, T&) found by argument-dependent lookup,
// for a class whose header is not its own). A derived class's description first calls its
// base's. The same description writes and reads. It may also
// have OnBeforeSerialize(), run before the object is written, and OnAfterDeserialize(), run once
// its members are read, inner objects first.
//
// Values: bool and integers as JSON numbers; floating-point numbers always with a decimal point;
// strings; enums by the names of their EnumNames table (engine/json/EnumNames.h); optional
// values as null or the value; std::vector and std::array as arrays; std::map with string or
// enum keys as objects, with other keys as arrays of {"Key", "Value"} objects; RawJson and
// JsonValue as kept.
// Pointers (std::shared_ptr, std::unique_ptr) are null or an object; when the object's class
// differs from the declared one it carries "$type", the tag of its class in the declared base's
// closed registry (engine/json/TypeRegistry.h). A std::shared_ptr object reached a second time is
// written as {"$ref": n}, and its first occurrence carries "$id": n.
//
// Members are read in the order the description names them, whatever the order of the keys in
// the text; a "$ref" must therefore come after its "$id" in that order, as it always does in
// what the writer writes.
//
// Reading builds each object with its parameterless constructor and sets the members found;
// absent members keep the constructor's values, unknown keys are ignored, and a list or map read
// replaces the constructor's. Any fault (text that is not JSON, nesting beyond the limit, a
// value of the wrong kind or out of range for its member, an unknown enum name, an unknown or
// unfitting "$type", a "$ref" to no earlier object or to an object that contains it) fails the
// whole read with a JsonMappingError that names the place. Writing fails the same way for a value
// JSON cannot hold (a non-finite number, bytes that are not UTF-8, an unnamed enum value, a
// class missing from its registry, a cycle of pointers).
namespace engine
{

// A document as written: members keep the order in which they were written.
using JsonTree = nlohmann::ordered_json;
enum class JsonLayout
{
    // Four spaces of indentation per level, one member per line.
    Pretty,
    // No spaces or line breaks.
    Compact,
};

class JsonWriter;
class JsonReader;

// The members of an object being written, in the order written. They become the object once
// complete: growing a JSON object member by member would copy every subtree it already holds
// each time its storage grows.
using JsonMembers = std::vector<std::pair<std::string, JsonTree>>;

// The place in a document being written or read, for error messages: "$.Rows[3].Cells".
class JsonPath
{
public:
    void PushKey(std::string_view key) { _parts.push_back({key, 0, false}); }
    void PushIndex(std::size_t index) { _parts.push_back({{}, index, true}); }
    void Pop() { _parts.pop_back(); }
    std::string ToString() const;

private:
    struct Part
    {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };
    std::vector<Part> _parts;
};

// What a Describe function talks to: while writing, each Field adds the member to the object
// being written; while reading, it sets the member from the object being read.
class ObjectMapper
{
public:
    bool IsReading() const { return _reader != nullptr; }
    bool IsWriting() const { return _writer != nullptr; }

    // Writes or reads one member under its key. While reading, answers whether the key was
    // present with a value other than null (the member is left alone when it was absent).
    template <class T> bool Field(std::string_view key, T& value);

private:
    friend class JsonWriter;
    friend class JsonReader;

    ObjectMapper(JsonWriter& writer, JsonMembers& out) : _writer(&writer), _out(&out) {}
    ObjectMapper(JsonReader& reader, const JsonValue& in) : _reader(&reader), _in(&in) {}

    JsonWriter* _writer = nullptr;
    JsonMembers* _out = nullptr;
    JsonReader* _reader = nullptr;
    const JsonValue* _in = nullptr;
};

namespace mapping
{

std::string TypeName(const std::type_info& type);
// The text quoted and cut to a readable length, for messages about outside data.
std::string Quote(std::string_view text);

template <class T> inline constexpr bool DEPENDENT_FALSE = false;

template <class T> struct IsOptional : std::false_type
{
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type
{
};
template <class T> struct IsVector : std::false_type
{
};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type
{
};
template <class T> struct IsStdArray : std::false_type
{
};
template <class T, std::size_t N> struct IsStdArray<std::array<T, N>> : std::true_type
{
};
template <class T> struct IsMap : std::false_type
{
};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type
{
};
template <class T> struct IsSharedPtr : std::false_type
{
};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type
{
};
template <class T> struct IsUniquePtr : std::false_type
{
};
template <class T> struct IsUniquePtr<std::unique_ptr<T>> : std::true_type
{
};

template <class T>
concept Integer = std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                  !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                  !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t>;

template <class T>
concept HasMemberDescribe = requires(T& object, ObjectMapper& mapper)
{
    object.Describe(mapper);
};
template <class T>
concept HasFreeDescribe = requires(T& object, ObjectMapper& mapper)
{
    Describe(mapper, object);
};
template <class T>
concept Describable = HasMemberDescribe<T> || HasFreeDescribe<T>;

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value)
{
    {EnumNames(value)};
};

template <class T>
concept HasRegistry = requires(const T* object)
{
    SavedTypes(object);
};

template <class T>
using RegistryOf = std::remove_cvref_t<decltype(SavedTypes(std::declval<const T*>()))>;
template <class T> using RegistryBaseOf = typename RegistryOf<T>::BaseType;

template <class T>
concept HasBeforeSave = requires(T& object)
{
    object.OnBeforeSerialize();
};
template <class T>
concept HasAfterLoad = requires(T& object)
{
    object.OnAfterDeserialize();
};

template <class K>
concept TextKey = std::is_same_v<K, std::string> || NamedEnum<K>;

// A class without a parameterless constructor can still be read as a value when a function
// MakeForLoad(T*) found by argument-dependent lookup builds a blank one.
template <class T>
concept HasMakeForLoad = requires(T* tag)
{
    {
        MakeForLoad(tag)
        } -> std::same_as<T>;
};

template <class T> T MakeDefault()
{
    if constexpr (std::is_default_constructible_v<T>)
    {
        return T();
    }
    else if constexpr (HasMakeForLoad<T>)
    {
        return MakeForLoad(static_cast<T*>(nullptr));
    }
    else
    {
        static_assert(DEPENDENT_FALSE<T>, "a value read from a save needs a blank to read into");
    }
}

template <class T> void DescribeObject(ObjectMapper& mapper, T& object)
{
    if constexpr (HasMemberDescribe<T>)
    {
        object.Describe(mapper);
    }
    else if constexpr (HasFreeDescribe<T>)
    {
        Describe(mapper, object);
    }
    else
    {
        static_assert(DEPENDENT_FALSE<T>, "a saved class needs a Describe function");
    }
}

template <class T> void BeforeSave(T& object)
{
    if constexpr (HasBeforeSave<T>)
    {
        object.OnBeforeSerialize();
    }
}

template <class T> void AfterLoad(T& object)
{
    if constexpr (HasAfterLoad<T>)
    {
        object.OnAfterDeserialize();
    }
}

template <class E> std::string_view EnumText(E value, bool& found)
{
    for (const auto& entry : EnumNames(value))
    {
        if (entry.value == value)
        {
            found = true;
            return entry.name;
        }
    }
    found = false;
    return {};
}

template <class E> bool EnumFromText(std::string_view text, E& value)
{
    for (const auto& entry : EnumNames(E{}))
    {
        if (entry.name == text)
        {
            value = entry.value;
            return true;
        }
    }
    return false;
}

} // namespace mapping

// Writes values into JSON trees. One writer numbers the objects of one document and remembers
// the shared ones, so a document is written by one writer and finished once.
class JsonWriter
{
public:
    template <class T> JsonTree Encode(T& value);

    // Gives "$id" to the shared objects of the document that a "$ref" names and takes it off the
    // others. Call once, on the whole document, after its last Encode.
    void Finish(JsonTree& document);

    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class ObjectMapper;

    struct SharedRecord
    {
        std::size_t number = 0;
        bool isInProgress = true;
    };

    class PathScope
    {
    public:
        PathScope(JsonPath& path, std::string_view key) : _path(path) { path.PushKey(key); }
        PathScope(JsonPath& path, std::size_t index) : _path(path) { path.PushIndex(index); }
        PathScope(const PathScope&) = delete;
        PathScope& operator=(const PathScope&) = delete;
        ~PathScope() { _path.Pop(); }

    private:
        JsonPath& _path;
    };

    template <class T> void WriteField(JsonMembers& out, std::string_view key, T& value);
    template <class T> JsonTree EncodePointee(T& object, const void* sharedIdentity);
    template <class Describe, class Before>
    JsonTree WriteObject(std::string_view tag, const void* sharedIdentity, Describe&& describe,
                         Before&& before);
    template <class T> JsonTree EncodeMap(T& map);
    JsonTree EncodeFloat(float value);
    JsonTree EncodeDouble(double value);
    JsonTree EncodeRaw(const RawJson& raw);
    // The shared object's reference when it was written before; null when it is new.
    std::optional<JsonTree> ReferenceTo(const void* identity);
    static JsonTree MakeObject(JsonMembers&& members);
    // Settles the "$id" marks below node: kept as text where a reference needs them, else removed.
    void SettleIds(JsonTree& node) const;

    std::size_t _nextNumber = 0;
    std::unordered_map<const void*, SharedRecord> _shared;
    // By object number: whether some "$ref" names it.
    std::vector<bool> _isReferenced;
    JsonPath _path;
};

// Reads values from JSON trees. One reader resolves the "$id"/"$ref" pairs of one document.
class JsonReader
{
public:
    explicit JsonReader(JsonLimits limits = {}) : _limits(limits) {}

    template <class T> void Decode(const JsonValue& json, T& value);

    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class ObjectMapper;

    struct KnownObject
    {
        std::shared_ptr<void> object;
        const std::type_info* rootType = nullptr;
        bool isComplete = false;
    };

    class Scope
    {
    public:
        Scope(JsonReader& reader, std::string_view key) : _reader(reader)
        {
            reader._path.PushKey(key);
        }
        Scope(JsonReader& reader, std::size_t index) : _reader(reader)
        {
            reader._path.PushIndex(index);
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { _reader._path.Pop(); }

    private:
        JsonReader& _reader;
    };

    // Counts one level of nesting for the span of a container or object being read.
    class Nesting
    {
    public:
        explicit Nesting(JsonReader& reader);
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        ~Nesting() { --_reader._depth; }

    private:
        JsonReader& _reader;
    };

    template <class T> bool ReadField(const JsonValue& in, std::string_view key, T& value);
    template <class T> void DecodeInteger(const JsonValue& json, T& value);
    template <class T> void DecodeValueObject(const JsonValue& json, T& value);
    template <class T> void DecodeMap(const JsonValue& json, T& map);
    template <class T> std::shared_ptr<T> DecodeShared(const JsonValue& json);
    template <class T> std::unique_ptr<T> DecodeOwned(const JsonValue& json);
    template <class T> std::unique_ptr<T> ReadPointee(const JsonValue& json);
    template <class T> std::shared_ptr<T> ResolveReference(const JsonValue& reference);
    template <class T> void RunAfterLoad(T& object, void (*afterLoad)(T&));
    [[noreturn]] void FailKind(std::string_view expected, const JsonValue& found) const;
    // The "$id" of an object about to be built, registered as in progress; empty without one.
    std::string ClaimId(const JsonValue& object);
    static const JsonValue* FindKey(const JsonValue& object, std::string_view key);

    JsonLimits _limits;
    std::size_t _depth = 0;
    std::unordered_map<std::string, KnownObject> _ids;
    JsonPath _path;
};

// ---------------------------------------------------------------------------------------------
// Writing

template <class T> bool ObjectMapper::Field(std::string_view key, T& value)
{
    if (_writer != nullptr)
    {
        _writer->WriteField(*_out, key, value);
        return true;
    }
    return _reader->ReadField(*_in, key, value);
}

template <class T> void JsonWriter::WriteField(JsonMembers& out, std::string_view key, T& value)
{
    PathScope scope(_path, key);
    for (const auto& member : out)
    {
        if (member.first == key)
        {
            Fail("the member is described twice");
        }
    }
    JsonTree encoded = Encode(value);
    out.emplace_back(std::string(key), std::move(encoded));
}

template <class T> JsonTree JsonWriter::Encode(T& value)
{
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, bool>)
    {
        return JsonTree(static_cast<bool>(value));
    }
    else if constexpr (mapping::Integer<U>)
    {
        return JsonTree(value);
    }
    else if constexpr (std::is_same_v<U, float>)
    {
        return EncodeFloat(value);
    }
    else if constexpr (std::is_same_v<U, double>)
    {
        return EncodeDouble(value);
    }
    else if constexpr (std::is_same_v<U, std::string>)
    {
        return JsonTree(value);
    }
    else if constexpr (std::is_enum_v<U>)
    {
        static_assert(mapping::NamedEnum<U>, "a saved enum needs an EnumNames table");
        bool found = false;
        const std::string_view name = mapping::EnumText(value, found);
        if (!found)
        {
            Fail("the value " + std::to_string(static_cast<std::underlying_type_t<U>>(value)) +
                 " of " + mapping::TypeName(typeid(U)) + " has no name");
        }
        return JsonTree(name);
    }
    else if constexpr (mapping::IsOptional<U>::value)
    {
        return value.has_value() ? Encode(*value) : JsonTree(nullptr);
    }
    else if constexpr (mapping::IsVector<U>::value || mapping::IsStdArray<U>::value)
    {
        JsonTree array = JsonTree::array();
        std::size_t index = 0;
        for (auto&& element : value)
        {
            PathScope scope(_path, index++);
            if constexpr (std::is_same_v<typename U::value_type, bool>)
            {
                bool copy = element;
                array.push_back(Encode(copy));
            }
            else
            {
                array.push_back(Encode(element));
            }
        }
        return array;
    }
    else if constexpr (mapping::IsMap<U>::value)
    {
        return EncodeMap(value);
    }
    else if constexpr (mapping::IsSharedPtr<U>::value)
    {
        if (!value)
        {
            return JsonTree(nullptr);
        }
        auto& object = *value;
        const void* identity = nullptr;
        if constexpr (std::is_polymorphic_v<typename U::element_type>)
        {
            identity = dynamic_cast<const void*>(&object);
        }
        else
        {
            identity = &object;
        }
        if (std::optional<JsonTree> reference = ReferenceTo(identity))
        {
            return std::move(*reference);
        }
        return EncodePointee(object, identity);
    }
    else if constexpr (mapping::IsUniquePtr<U>::value)
    {
        return value ? EncodePointee(*value, nullptr) : JsonTree(nullptr);
    }
    else if constexpr (std::is_same_v<U, RawJson>)
    {
        return EncodeRaw(value);
    }
    else if constexpr (std::is_same_v<U, JsonValue>)
    {
        return JsonTree(value);
    }
    else if constexpr (mapping::Describable<U>)
    {
        return WriteObject(
            {}, nullptr, [&](ObjectMapper& mapper) { mapping::DescribeObject(mapper, value); },
            [&] { mapping::BeforeSave(value); });
    }
    else
    {
        static_assert(mapping::DEPENDENT_FALSE<U>, "this type has no JSON mapping");
    }
}

template <class T> JsonTree JsonWriter::EncodePointee(T& object, const void* sharedIdentity)
{
    const std::type_info& actual = typeid(object);
    if (actual == typeid(T))
    {
        if constexpr (mapping::Describable<T>)
        {
            return WriteObject(
                {}, sharedIdentity,
                [&](ObjectMapper& mapper) { mapping::DescribeObject(mapper, object); },
                [&] { mapping::BeforeSave(object); });
        }
        else
        {
            Fail(mapping::TypeName(typeid(T)) + " has no Describe function");
        }
    }
    if constexpr (mapping::HasRegistry<T>)
    {
        using Base = mapping::RegistryBaseOf<T>;
        const auto& registry = SavedTypes(static_cast<const T*>(nullptr));
        const auto* entry = registry.FindType(actual);
        if (entry == nullptr)
        {
            Fail("the class " + mapping::TypeName(actual) + " is not registered as a kind of " +
                 mapping::TypeName(typeid(Base)));
        }
        Base& base = object;
        return WriteObject(
            entry->tag, sharedIdentity,
            [&](ObjectMapper& mapper) { entry->describe(base, mapper); },
            [&] { entry->beforeSave(base); });
    }
    else
    {
        Fail("the class " + mapping::TypeName(actual) + " is held as " +
             mapping::TypeName(typeid(T)) + ", which has no registry of kinds");
    }
}

template <class Describe, class Before>
JsonTree JsonWriter::WriteObject(std::string_view tag, const void* sharedIdentity,
                                 Describe&& describe, Before&& before)
{
    const std::size_t number = _nextNumber++;
    _isReferenced.push_back(false);
    JsonMembers out;
    SharedRecord* record = nullptr;
    if (sharedIdentity != nullptr)
    {
        // Every shared object starts with a mark holding its number, which no JSON text can
        // produce; Finish turns it into "$id" where a "$ref" came to need it and drops it
        // elsewhere.
        out.emplace_back("$id", JsonTree::binary({}, number));
        SharedRecord entry;
        entry.number = number;
        record = &_shared.insert_or_assign(sharedIdentity, entry).first->second;
    }
    if (!tag.empty())
    {
        out.emplace_back("$type", JsonTree(tag));
    }
    try
    {
        before();
    }
    catch (const JsonMappingError&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Fail(std::string("the before-save step failed: ") + error.what());
    }
    ObjectMapper mapper(*this, out);
    describe(mapper);
    if (record != nullptr)
    {
        record->isInProgress = false;
    }
    return MakeObject(std::move(out));
}

template <class T> JsonTree JsonWriter::EncodeMap(T& map)
{
    using Key = typename T::key_type;
    if constexpr (mapping::TextKey<Key>)
    {
        ++_nextNumber;
        _isReferenced.push_back(false);
        JsonMembers out;
        out.reserve(map.size());
        for (auto& [key, value] : map)
        {
            std::string text;
            if constexpr (std::is_same_v<Key, std::string>)
            {
                text = key;
            }
            else
            {
                bool found = false;
                text = std::string(mapping::EnumText(key, found));
                if (!found)
                {
                    Fail("a key of the map, the value " +
                         std::to_string(static_cast<std::underlying_type_t<Key>>(key)) + " of " +
                         mapping::TypeName(typeid(Key)) + ", has no name");
                }
            }
            JsonTree encoded;
            {
                PathScope scope(_path, std::string_view(text));
                encoded = Encode(value);
            }
            out.emplace_back(std::move(text), std::move(encoded));
        }
        return MakeObject(std::move(out));
    }
    else
    {
        JsonTree out = JsonTree::array();
        std::size_t index = 0;
        for (auto& [key, value] : map)
        {
            PathScope scope(_path, index++);
            JsonMembers entry;
            Key keyCopy = key;
            entry.emplace_back("Key", Encode(keyCopy));
            entry.emplace_back("Value", Encode(value));
            out.push_back(MakeObject(std::move(entry)));
        }
        return out;
    }
}

// ---------------------------------------------------------------------------------------------
// Reading

template <class T> bool JsonReader::ReadField(const JsonValue& in, std::string_view key, T& value)
{
    const JsonValue* found = FindKey(in, key);
    if (found == nullptr)
    {
        return false;
    }
    Scope scope(*this, key);
    Decode(*found, value);
    return !found->is_null();
}

template <class T> void JsonReader::Decode(const JsonValue& json, T& value)
{
    using U = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<U, bool>)
    {
        if (!json.is_boolean())
        {
            FailKind("true or false", json);
        }
        value = json.get<bool>();
    }
    else if constexpr (mapping::Integer<U>)
    {
        DecodeInteger(json, value);
    }
    else if constexpr (std::is_floating_point_v<U>)
    {
        if (!json.is_number())
        {
            FailKind("a number", json);
        }
        const double number = json.get<double>();
        if (!std::isfinite(number) ||
            std::fabs(number) > static_cast<double>(std::numeric_limits<U>::max()))
        {
            Fail("the number " + json.dump() + " is out of range for " +
                 mapping::TypeName(typeid(U)));
        }
        value = static_cast<U>(number);
    }
    else if constexpr (std::is_same_v<U, std::string>)
    {
        if (json.is_null())
        {
            value.clear();
        }
        else if (json.is_string())
        {
            value = json.get_ref<const std::string&>();
        }
        else
        {
            FailKind("a text", json);
        }
    }
    else if constexpr (std::is_enum_v<U>)
    {
        static_assert(mapping::NamedEnum<U>, "a saved enum needs an EnumNames table");
        if (!json.is_string())
        {
            FailKind("the name of a " + mapping::TypeName(typeid(U)), json);
        }
        const std::string& text = json.get_ref<const std::string&>();
        if (!mapping::EnumFromText(text, value))
        {
            Fail(mapping::Quote(text) + " is not a name of " + mapping::TypeName(typeid(U)));
        }
    }
    else if constexpr (mapping::IsOptional<U>::value)
    {
        if (json.is_null())
        {
            value.reset();
            return;
        }
        auto read = mapping::MakeDefault<typename U::value_type>();
        Decode(json, read);
        value = std::move(read);
    }
    else if constexpr (mapping::IsVector<U>::value)
    {
        if (json.is_null())
        {
            value.clear();
            return;
        }
        if (!json.is_array())
        {
            FailKind("an array", json);
        }
        Nesting nesting(*this);
        U read;
        read.reserve(json.size());
        for (std::size_t index = 0; index < json.size(); ++index)
        {
            Scope scope(*this, index);
            auto element = mapping::MakeDefault<typename U::value_type>();
            Decode(json[index], element);
            read.push_back(std::move(element));
        }
        value = std::move(read);
    }
    else if constexpr (mapping::IsStdArray<U>::value)
    {
        if (!json.is_array())
        {
            FailKind("an array", json);
        }
        if (json.size() != value.size())
        {
            Fail("expected an array of " + std::to_string(value.size()) + " elements, found " +
                 std::to_string(json.size()));
        }
        Nesting nesting(*this);
        for (std::size_t index = 0; index < value.size(); ++index)
        {
            Scope scope(*this, index);
            Decode(json[index], value[index]);
        }
    }
    else if constexpr (mapping::IsMap<U>::value)
    {
        DecodeMap(json, value);
    }
    else if constexpr (mapping::IsSharedPtr<U>::value)
    {
        value = DecodeShared<typename U::element_type>(json);
    }
    else if constexpr (mapping::IsUniquePtr<U>::value)
    {
        value = DecodeOwned<typename U::element_type>(json);
    }
    else if constexpr (std::is_same_v<U, RawJson>)
    {
        value.text = json.is_null() ? std::string() : json.dump();
    }
    else if constexpr (std::is_same_v<U, JsonValue>)
    {
        value = json;
    }
    else if constexpr (mapping::Describable<U>)
    {
        DecodeValueObject(json, value);
    }
    else
    {
        static_assert(mapping::DEPENDENT_FALSE<U>, "this type has no JSON mapping");
    }
}

template <class T> void JsonReader::DecodeInteger(const JsonValue& json, T& value)
{
    using Limits = std::numeric_limits<T>;
    const auto outOfRange = [&]
    {
        Fail("the number " + json.dump() + " is out of range for " + mapping::TypeName(typeid(T)) +
             " (" + std::to_string(Limits::min()) + " to " + std::to_string(Limits::max()) + ")");
    };
    if (json.is_number_unsigned())
    {
        const std::uint64_t number = json.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(Limits::max()))
        {
            outOfRange();
        }
        value = static_cast<T>(number);
    }
    else if (json.is_number_integer())
    {
        const std::int64_t number = json.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>)
        {
            if (number < static_cast<std::int64_t>(Limits::min()) ||
                number > static_cast<std::int64_t>(Limits::max()))
            {
                outOfRange();
            }
        }
        else if (number < 0 || static_cast<std::uint64_t>(number) > Limits::max())
        {
            outOfRange();
        }
        value = static_cast<T>(number);
    }
    else if (json.is_number_float())
    {
        // A whole number written with a fraction part ("30.0") is still the number 30.
        const double number = json.get<double>();
        if (std::floor(number) != number)
        {
            Fail("expected a whole number, found " + json.dump());
        }
        const double lowest = static_cast<double>(Limits::min());
        const double beyond = std::ldexp(1.0, Limits::digits);
        if (!(number >= lowest && number < beyond))
        {
            outOfRange();
        }
        value = static_cast<T>(number);
    }
    else
    {
        FailKind("a whole number", json);
    }
}

template <class T> void JsonReader::DecodeValueObject(const JsonValue& json, T& value)
{
    // A member held by value always has its object; null leaves the constructor's.
    if (json.is_null())
    {
        return;
    }
    if (!json.is_object())
    {
        FailKind("an object", json);
    }
    if (FindKey(json, "$ref") != nullptr)
    {
        Fail("a \"$ref\" cannot stand for an object held by value");
    }
    if (FindKey(json, "$type") != nullptr)
    {
        Fail("a \"$type\" is not allowed here: " + mapping::TypeName(typeid(T)) +
             " is held by value");
    }
    Nesting nesting(*this);
    ObjectMapper mapper(*this, json);
    mapping::DescribeObject(mapper, value);
    RunAfterLoad<T>(value, &mapping::AfterLoad<T>);
}

template <class T> void JsonReader::DecodeMap(const JsonValue& json, T& map)
{
    using Key = typename T::key_type;
    using Value = typename T::mapped_type;
    if (json.is_null())
    {
        map.clear();
        return;
    }
    T read;
    if constexpr (mapping::TextKey<Key>)
    {
        if (!json.is_object())
        {
            FailKind("an object", json);
        }
        Nesting nesting(*this);
        for (const auto& [text, element] : json.template get_ref<const JsonValue::object_t&>())
        {
            Scope scope(*this, std::string_view(text));
            Key key{};
            if constexpr (std::is_same_v<Key, std::string>)
            {
                key = text;
            }
            else if (!mapping::EnumFromText(text, key))
            {
                Fail("the key " + mapping::Quote(text) + " is not a name of " +
                     mapping::TypeName(typeid(Key)));
            }
            auto decoded = mapping::MakeDefault<Value>();
            Decode(element, decoded);
            read.insert_or_assign(std::move(key), std::move(decoded));
        }
    }
    else
    {
        if (!json.is_array())
        {
            FailKind("an array of Key and Value objects", json);
        }
        Nesting nesting(*this);
        for (std::size_t index = 0; index < json.size(); ++index)
        {
            Scope scope(*this, index);
            const JsonValue& entry = json[index];
            if (!entry.is_object())
            {
                FailKind("an object with Key and Value", entry);
            }
            const JsonValue* keyJson = FindKey(entry, "Key");
            const JsonValue* valueJson = FindKey(entry, "Value");
            if (keyJson == nullptr || valueJson == nullptr)
            {
                Fail("a map entry needs both \"Key\" and \"Value\"");
            }
            Nesting entryNesting(*this);
            auto key = mapping::MakeDefault<Key>();
            {
                Scope keyScope(*this, std::string_view("Key"));
                Decode(*keyJson, key);
            }
            auto decoded = mapping::MakeDefault<Value>();
            {
                Scope valueScope(*this, std::string_view("Value"));
                Decode(*valueJson, decoded);
            }
            if (!read.emplace(std::move(key), std::move(decoded)).second)
            {
                Fail("the map holds the same key twice");
            }
        }
    }
    map = std::move(read);
}

template <class T> std::shared_ptr<T> JsonReader::DecodeShared(const JsonValue& json)
{
    if (json.is_null())
    {
        return nullptr;
    }
    if (!json.is_object())
    {
        FailKind("an object or null", json);
    }
    if (const JsonValue* reference = FindKey(json, "$ref"))
    {
        return ResolveReference<T>(*reference);
    }
    const std::string id = ClaimId(json);
    std::shared_ptr<T> object(ReadPointee<T>(json));
    if (!id.empty())
    {
        KnownObject& known = _ids[id];
        if constexpr (mapping::HasRegistry<T>)
        {
            std::shared_ptr<mapping::RegistryBaseOf<T>> base = object;
            known.object = base;
            known.rootType = &typeid(mapping::RegistryBaseOf<T>);
        }
        else
        {
            known.object = object;
            known.rootType = &typeid(T);
        }
        known.isComplete = true;
    }
    return object;
}

template <class T> std::unique_ptr<T> JsonReader::DecodeOwned(const JsonValue& json)
{
    if (json.is_null())
    {
        return nullptr;
    }
    if (!json.is_object())
    {
        FailKind("an object or null", json);
    }
    if (FindKey(json, "$ref") != nullptr)
    {
        Fail("a \"$ref\" cannot stand for an object that has one owner");
    }
    return ReadPointee<T>(json);
}

template <class T> std::unique_ptr<T> JsonReader::ReadPointee(const JsonValue& json)
{
    Nesting nesting(*this);
    if (const JsonValue* type = FindKey(json, "$type"))
    {
        Scope scope(*this, std::string_view("$type"));
        if (!type->is_string())
        {
            FailKind("a class tag", *type);
        }
        const std::string& tag = type->get_ref<const std::string&>();
        if constexpr (mapping::HasRegistry<T>)
        {
            using Base = mapping::RegistryBaseOf<T>;
            const auto& registry = SavedTypes(static_cast<const T*>(nullptr));
            const auto* entry = registry.FindTag(tag);
            if (entry == nullptr)
            {
                Fail("unknown class " + mapping::Quote(tag) + ": it is not a registered kind of " +
                     mapping::TypeName(typeid(Base)));
            }
            std::unique_ptr<Base> built = entry->create();
            T* fitting = dynamic_cast<T*>(built.get());
            if (fitting == nullptr)
            {
                Fail("the class " + mapping::Quote(tag) +
                     " cannot be held here: it is not a kind of " + mapping::TypeName(typeid(T)));
            }
            built.release();
            std::unique_ptr<T> object(fitting);
            {
                Base& base = *object;
                ObjectMapper mapper(*this, json);
                entry->describe(base, mapper);
                RunAfterLoad<Base>(base, entry->afterLoad);
            }
            return object;
        }
        else
        {
            Fail("a \"$type\" is not allowed here: " + mapping::TypeName(typeid(T)) +
                 " has no registered kinds");
        }
    }
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T> &&
                  mapping::Describable<T>)
    {
        auto object = std::make_unique<T>();
        ObjectMapper mapper(*this, json);
        mapping::DescribeObject(mapper, *object);
        RunAfterLoad<T>(*object, &mapping::AfterLoad<T>);
        return object;
    }
    else
    {
        Fail("the object needs a \"$type\": " + mapping::TypeName(typeid(T)) +
             " cannot be built itself");
    }
}

template <class T> std::shared_ptr<T> JsonReader::ResolveReference(const JsonValue& reference)
{
    Scope scope(*this, std::string_view("$ref"));
    if (!reference.is_string())
    {
        FailKind("an object number as text", reference);
    }
    const std::string& id = reference.get_ref<const std::string&>();
    const auto found = _ids.find(id);
    if (found == _ids.end())
    {
        Fail("the reference " + mapping::Quote(id) + " names no object read before it");
    }
    const KnownObject& known = found->second;
    if (!known.isComplete)
    {
        Fail("the reference " + mapping::Quote(id) + " names an object that contains it (a cycle)");
    }
    std::shared_ptr<T> object;
    if constexpr (mapping::HasRegistry<T>)
    {
        using Base = mapping::RegistryBaseOf<T>;
        if (*known.rootType == typeid(Base))
        {
            object = std::dynamic_pointer_cast<T>(std::static_pointer_cast<Base>(known.object));
        }
    }
    else if (*known.rootType == typeid(T))
    {
        object = std::static_pointer_cast<T>(known.object);
    }
    if (!object)
    {
        Fail("the reference " + mapping::Quote(id) + " names an object that is not a " +
             mapping::TypeName(typeid(T)));
    }
    return object;
}

template <class T> void JsonReader::RunAfterLoad(T& object, void (*afterLoad)(T&))
{
    try
    {
        afterLoad(object);
    }
    catch (const JsonMappingError&)
    {
        throw;
    }
    catch (const std::exception& error)
    {
        Fail(std::string("the after-load step failed: ") + error.what());
    }
}

// ---------------------------------------------------------------------------------------------
// Documents

// Prints a tree; fails for strings that are not UTF-8.
std::string DumpJson(const JsonTree& tree, JsonLayout layout);

template <class T> JsonTree ToJsonTree(T& value)
{
    JsonWriter writer;
    JsonTree tree = writer.Encode(value);
    writer.Finish(tree);
    return tree;
}

template <class T> std::string ToJsonText(T& value, JsonLayout layout = JsonLayout::Pretty)
{
    return DumpJson(ToJsonTree(value), layout);
}

// Reads a whole document into value: a class is filled member by member, a pointer gets a new
// object (or none for null).
template <class T>
void FromJsonValue(const JsonValue& document, T& value, const JsonLimits& limits = {})
{
    JsonReader reader(limits);
    reader.Decode(document, value);
}

template <class T> void FromJsonText(std::string_view text, T& value, const JsonLimits& limits = {})
{
    FromJsonValue(ParseJson(text, limits), value, limits);
}

} // namespace engine
