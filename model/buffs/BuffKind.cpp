#include "model/buffs/BuffKind.h"

#include "engine/Log.h"
#include "engine/json/TypeRegistry.h"
#include "model/Buff.h"

namespace game::actions
{

std::string BuffKindOf(const std::type_info& type)
{
    const auto* entry = SavedTypes(static_cast<const Buff*>(nullptr)).FindType(type);
    return entry != nullptr ? std::string(entry->tag) : std::string();
}

std::shared_ptr<Buff> MakeBuff(const std::string& kind)
{
    const auto* entry = SavedTypes(static_cast<const Buff*>(nullptr)).FindTag(kind);
    if (entry == nullptr)
    {
        engine::Log::Error("No buff of the kind " + kind);
        return nullptr;
    }
    return std::shared_ptr<Buff>(entry->create());
}

} // namespace game::actions
