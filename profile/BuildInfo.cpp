#include "profile/BuildInfo.h"

#include "engine/json/JsonText.h"

#include <nlohmann/json.hpp>

namespace game
{
namespace
{

// A build number or revision longer than this is not one: the label and every save carry it.
constexpr std::size_t MAX_FIELD_LENGTH = 64;

bool ReadField(const nlohmann::json& object, const char* key, std::string& out, std::string* error)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
    {
        if (error)
        {
            *error = std::string("\"") + key + "\" is missing or not a text";
        }
        return false;
    }
    out = it->get<std::string>();
    if (out.empty() || out.size() > MAX_FIELD_LENGTH)
    {
        if (error)
        {
            *error = std::string("\"") + key + "\" is empty or longer than " +
                     std::to_string(MAX_FIELD_LENGTH) + " characters";
        }
        return false;
    }
    return true;
}

} // namespace

std::string BuildInfo::BuildNumber()
{
    return _manifest ? _manifest->buildNumber : "999";
}

std::string BuildInfo::CommitId()
{
    return _manifest ? _manifest->scmCommitId : "abc123";
}

std::optional<BuildInfo::BuildManifest> BuildInfo::ParseManifest(std::string_view json,
                                                                 std::string* error)
{
    nlohmann::json parsed;
    try
    {
        parsed = engine::ParseJson(json);
    }
    catch (const engine::JsonMappingError&)
    {
        parsed = nullptr;
    }
    if (!parsed.is_object())
    {
        if (error)
        {
            *error = "the manifest is not a JSON object";
        }
        return std::nullopt;
    }
    BuildManifest manifest;
    if (!ReadField(parsed, "buildNumber", manifest.buildNumber, error) ||
        !ReadField(parsed, "scmCommitId", manifest.scmCommitId, error))
    {
        return std::nullopt;
    }
    return manifest;
}

std::string BuildInfo::LabelText(std::string_view applicationVersion)
{
    if (_manifest)
    {
        return "build #" + _manifest->buildNumber + " - build id: " + _manifest->scmCommitId;
    }
    return "build #" + std::string(applicationVersion);
}

} // namespace game
