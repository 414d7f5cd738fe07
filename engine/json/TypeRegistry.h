#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine
{

class ObjectMapper;

namespace mapping
{
// Defined in engine/json/ObjectMapping.h, which every file that builds a registry includes.
template <class T> void DescribeObject(ObjectMapper& mapper, T& object);
template <class T> void BeforeSave(T& object);
template <class T> void AfterLoad(T& object);
} // namespace mapping

// The closed list of classes that a save may hold where it declares Base: each with the tag
// written as "$type" and the factory that builds it on load. A tag that is not in the list fails
// the load; nothing outside the list can ever be built from a file.
//
// A base that is saved through pointers declares, beside itself, a function found by
// argument-dependent lookup that returns its one registry:
//
//     const engine::TypeRegistry<Shape>& SavedTypes(const Shape*);
//
// and defines it in its folder with the explicit list, built on first use:
//
//     const engine::TypeRegistry<Shape>& SavedTypes(const Shape*)
//     {
//         static const engine::TypeRegistry<Shape> registry{
//             engine::TypeRegistry<Shape>::Of<Circle>("Circle"),
//             engine::TypeRegistry<Shape>::Of<Square>("Square"),
//         };
//         return registry;
//     }
//
// A tag never changes once saves exist: a renamed class keeps its old tag.
template <class Base> class TypeRegistry
{
    static_assert(std::is_polymorphic_v<Base>, "a registry needs a polymorphic base");
    static_assert(std::has_virtual_destructor_v<Base>,
                  "objects built from a registry are owned through the base");

public:
    using BaseType = Base;

    struct Entry
    {
        std::string_view tag;
        const std::type_info* type = nullptr;
        std::unique_ptr<Base> (*create)() = nullptr;
        void (*describe)(Base&, ObjectMapper&) = nullptr;
        void (*beforeSave)(Base&) = nullptr;
        void (*afterLoad)(Base&) = nullptr;
    };

    // The entry of class T, which must derive from Base and have a parameterless constructor.
    template <class T> static Entry Of(std::string_view tag)
    {
        static_assert(std::is_base_of_v<Base, T>, "a registered class must derive from the base");
        static_assert(std::is_default_constructible_v<T>,
                      "a registered class is built by its parameterless constructor");
        Entry entry;
        entry.tag = tag;
        entry.type = &typeid(T);
        entry.create = []() -> std::unique_ptr<Base> { return std::make_unique<T>(); };
        entry.describe = [](Base& object, ObjectMapper& mapper)
        { mapping::DescribeObject(mapper, static_cast<T&>(object)); };
        entry.beforeSave = [](Base& object) { mapping::BeforeSave(static_cast<T&>(object)); };
        entry.afterLoad = [](Base& object) { mapping::AfterLoad(static_cast<T&>(object)); };
        return entry;
    }

    // Throws std::logic_error for an empty tag, or a tag or class listed twice: a registry that
    // could read one tag as two classes is a programming error, caught on first use.
    TypeRegistry(std::initializer_list<Entry> entries) : _entries(entries)
    {
        for (std::size_t i = 0; i < _entries.size(); ++i)
        {
            const Entry& entry = _entries[i];
            if (entry.tag.empty())
            {
                throw std::logic_error("A saved class is registered with an empty tag");
            }
            if (!_byTag.emplace(entry.tag, i).second)
            {
                throw std::logic_error("The tag \"" + std::string(entry.tag) +
                                       "\" is registered twice");
            }
            if (!_byType.emplace(std::type_index(*entry.type), i).second)
            {
                throw std::logic_error("The class tagged \"" + std::string(entry.tag) +
                                       "\" is registered twice");
            }
        }
    }

    const Entry* FindTag(std::string_view tag) const
    {
        const auto found = _byTag.find(tag);
        return found == _byTag.end() ? nullptr : &_entries[found->second];
    }

    const Entry* FindType(const std::type_info& type) const
    {
        const auto found = _byType.find(std::type_index(type));
        return found == _byType.end() ? nullptr : &_entries[found->second];
    }

    std::span<const Entry> Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string_view, std::size_t> _byTag;
    std::unordered_map<std::type_index, std::size_t> _byType;
};

} // namespace engine
