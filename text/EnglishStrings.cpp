/*
 * Exports the catalogue's built-in English defaults as JSON, with WriteAll saving what FileText
 * builds for each class. Files written before a failure stay in place.
 */
#include "text/EnglishStrings.h"

#include "text/StringResource.h"

#include <nlohmann/json.hpp>

namespace game
{

std::string EnglishStrings::FileText(const TextClass& textClass)
{
    // The ordered variant keeps insertion order, where the library's default object type would
    // sort the keys. A repeated key would keep its first position and take the last value.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const TextEntry& entry : textClass.texts)
    {
        object[std::string(entry.key)] = std::string(entry.english);
    }
    // Non-ASCII letters stay readable in the file rather than becoming escapes.
    return object.dump(2, ' ', false) + "\n";
}

engine::FileStatus EnglishStrings::WriteAll(const std::string& folder)
{
    for (const TextClass& textClass : StringResource::Classes())
    {
        const std::string path = engine::Files::Combine(folder, textClass.name);
        engine::FileStatus status = engine::Files::WriteAllTextAtomic(path, FileText(textClass));
        if (!status)
        {
            return status;
        }
    }
    return engine::FileStatus::Success();
}

} // namespace game
