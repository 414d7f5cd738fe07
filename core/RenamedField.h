#pragma once

#include "engine/json/ObjectMapping.h"

#include <string_view>

namespace game
{

// A saved member whose key changed: it is written under its key, and read from its key or,
// in a file written before the change, from its former key.
template <class T>
bool RenamedField(engine::ObjectMapper& mapper, std::string_view key, std::string_view formerKey,
                  T& value)
{
    if (mapper.Field(key, value))
    {
        return true;
    }
    return mapper.IsReading() && mapper.Field(formerKey, value);
}

} // namespace game
