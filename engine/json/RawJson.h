#pragma once

#include <string>

namespace engine
{

// A part of a save kept exactly as it was read, for data whose classes this build does not map
// yet: the compact JSON text of the value, or empty for null. Reading stores the value as it
// stands; writing puts it back unchanged.
struct RawJson
{
    std::string text;

    bool IsNull() const { return text.empty(); }
    friend bool operator==(const RawJson&, const RawJson&) = default;
};

} // namespace engine
