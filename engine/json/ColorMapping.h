#pragma once

#include "engine/Math.h"
#include "engine/json/ObjectMapping.h"

namespace engine
{

// Colours are saved as objects of their four float channels.
inline void Describe(ObjectMapper& mapper, Color& color)
{
    mapper.Field("r", color.r);
    mapper.Field("g", color.g);
    mapper.Field("b", color.b);
    mapper.Field("a", color.a);
}

} // namespace engine
