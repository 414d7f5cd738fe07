#pragma once

#include <memory>
#include <string>
#include <typeinfo>

namespace game
{

class Buff;

namespace actions
{

// A buff kind is named by the tag its class carries in the saved buff list, so an effect that
// gives buffs saves its kind as that text and makes a fresh buff of the kind at each use.
std::string BuffKindOf(const std::type_info& type);
template <class T> std::string BuffKind()
{
    return BuffKindOf(typeid(T));
}
// A new buff of the kind at the kind's own defaults; none, with an error in the log, for a
// kind no buff class carries.
std::shared_ptr<Buff> MakeBuff(const std::string& kind);

} // namespace actions
} // namespace game
