#pragma once

#include <span>
#include <string_view>

namespace engine
{

// One value of an enumeration and the name saves write for it. An enumeration that is saved
// declares, beside itself, a function found by argument-dependent lookup:
//
//     std::span<const engine::EnumName<Colour>> EnumNames(Colour);
//
// returning every value with its name. Saves write the name, never the number, so reordering or
// renumbering the values keeps old files readable.
template <class E> struct EnumName
{
    E value;
    std::string_view name;
};

} // namespace engine
