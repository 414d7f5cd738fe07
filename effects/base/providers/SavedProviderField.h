#pragma once

#include "effects/base/providers/IProvidesValue.h"
#include "engine/Log.h"
#include "engine/json/ObjectMapping.h"
#include "engine/json/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>

namespace game
{

// Saves and reads a provider member. A save that names a provider class this build no longer
// knows (or none at all) keeps the member as the effect was built, says so in the log, and
// loses nothing else of the run.
template <class T>
void DescribeSavedProvider(engine::ObjectMapper& mapper, std::string_view key,
                           std::shared_ptr<IProvidesValue<T>>& provider, std::string_view owner)
{
    if (mapper.IsReading())
    {
        engine::JsonValue stored;
        if (!mapper.Field(key, stored))
        {
            return;
        }
        const bool isReference = stored.is_object() && stored.contains("$ref");
        const auto tag = stored.is_object() ? stored.find("$type") : stored.end();
        const bool isKnown =
            tag != stored.end() && tag->is_string() &&
            SavedTypes(static_cast<const IProvidesValue<T>*>(nullptr))
                    .FindTag(tag->template get_ref<const std::string&>()) != nullptr;
        if (!isReference && !isKnown)
        {
            engine::Log::Warning(std::string(owner) + "." + std::string(key) + ": the saved " +
                                 (tag != stored.end() ? tag->dump() : stored.dump()) +
                                 " is no provider this game knows; the default is kept");
            return;
        }
    }
    mapper.Field(key, provider);
}

} // namespace game
