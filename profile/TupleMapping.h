#pragma once

#include "core/Tuple.h"
#include "engine/json/ObjectMapping.h"

namespace game
{

// A pair is saved as {"First": ..., "Second": ...}. It has no parameterless constructor, so a
// blank one with default parts is made to read into.
template <class T1, class T2> void Describe(engine::ObjectMapper& mapper, Tuple<T1, T2>& tuple)
{
    mapper.Field("First", tuple.First);
    mapper.Field("Second", tuple.Second);
}

template <class T1, class T2> Tuple<T1, T2> MakeForLoad(Tuple<T1, T2>*)
{
    return Tuple<T1, T2>(T1(), T2());
}

} // namespace game
