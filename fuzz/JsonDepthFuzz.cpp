// Feeds outside text, at any length, to the one JSON reader every file and reply goes through.
// A text it takes never nests deeper than the limit it was given, and a text the JSON library
// takes within that depth is never refused: the check on the text agrees with the tree.

#include "engine/json/JsonText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

// The depth of a tree without recursion: the reader's output is what is being checked.
std::size_t DepthOf(const engine::JsonValue& root)
{
    std::size_t deepest = 0;
    std::vector<std::pair<const engine::JsonValue*, std::size_t>> pending{{&root, 0}};
    while (!pending.empty())
    {
        const auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->is_structured())
        {
            continue;
        }
        const std::size_t inner = depth + 1;
        deepest = inner > deepest ? inner : deepest;
        for (const engine::JsonValue& child : *value)
        {
            pending.emplace_back(&child, inner);
        }
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    // The first byte picks the limit, the rest is the text.
    const std::size_t limit = 1 + data[0] % 40;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    bool isTaken = true;
    try
    {
        const engine::JsonValue tree = engine::ParseJson(text, engine::JsonLimits{limit});
        if (DepthOf(tree) > limit)
        {
            std::abort();
        }
    }
    catch (const engine::JsonMappingError&)
    {
        isTaken = false;
    }
    // The JSON library ends its input at a zero byte, taking "8\0[[[" as 8; the check reads the
    // whole text and may refuse it. Refusing more is safe, so only texts without one are compared.
    if (!isTaken && text.find('\0') == std::string_view::npos)
    {
        // Refused for its depth or its syntax; the library must then refuse it too, or find it
        // deeper than the limit.
        try
        {
            engine::CheckJsonDepth(text, 100000);
            const engine::JsonValue tree = engine::JsonValue::parse(text.begin(), text.end());
            if (DepthOf(tree) <= limit)
            {
                std::abort();
            }
        }
        catch (const engine::JsonValue::exception&)
        {
        }
        catch (const engine::JsonMappingError&)
        {
        }
    }
    return 0;
}
