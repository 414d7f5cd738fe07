#pragma once

#include <string>
#include <typeinfo>

namespace game
{

// The bare name of a class as its source spells it, without namespaces or enclosing classes
// ("SpawnNextTileTask" for game::SpawnNextTileTask). Names are worked out once per type and
// kept, so the reference stays valid for the life of the process. Safe from any thread.
const std::string& SimpleTypeName(const std::type_info& type);
// The name with its enclosing classes, joined by "." as the content tables write them, and
// without namespaces ("TargetedEffect.TargetTypeNonBossMonsters" for
// game::TargetedEffect::TargetTypeNonBossMonsters, "Effect" for game::Effect). Namespaces are
// told from classes by their lower-case first letter. Kept like SimpleTypeName's.
const std::string& NestedTypeName(const std::type_info& type);

} // namespace game
