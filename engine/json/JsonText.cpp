#include "engine/json/JsonText.h"

#include <string>

namespace engine
{

void CheckJsonDepth(std::string_view text, std::size_t maxDepth)
{
    std::size_t depth = 0;
    bool isInString = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (isInString)
        {
            if (c == '\\')
            {
                ++i;
            }
            else if (c == '"')
            {
                isInString = false;
            }
            continue;
        }
        switch (c)
        {
        case '"':
            isInString = true;
            break;
        case '[':
        case '{':
            if (++depth > maxDepth)
            {
                throw JsonMappingError("The text nests arrays and objects deeper than " +
                                       std::to_string(maxDepth) + " levels");
            }
            break;
        case ']':
        case '}':
            if (depth > 0)
            {
                --depth;
            }
            break;
        default:
            break;
        }
    }
}

JsonValue ParseJson(std::string_view text, const JsonLimits& limits)
{
    CheckJsonDepth(text, limits.maxDepth);
    try
    {
        return JsonValue::parse(text.begin(), text.end());
    }
    catch (const JsonValue::exception& error)
    {
        throw JsonMappingError(std::string("The text is not valid JSON: ") + error.what());
    }
}

} // namespace engine
