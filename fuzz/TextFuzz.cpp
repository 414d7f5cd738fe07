// Feeds outside text to the parts of the text layer that read it: language files (malformed
// JSON, wrong value types, huge texts) through the loader, arbitrary texts through the markup
// expander, and translated format strings through composite formatting. The first byte picks
// the target and the class; the rest is the input.

#include "engine/Log.h"
#include "text/Colorizer.h"
#include "text/KeywordUtil.h"
#include "text/Localizer.h"
#include "text/StringResource.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace
{

void RestoreEnglish(const game::TextClass& textClass)
{
    for (const game::TextEntry& entry : textClass.texts)
    {
        *entry.value = std::string(entry.english);
    }
}

// Ids starting with an upper-case letter are tiles; the rest are unknown, so both paths run.
std::optional<std::string> FuzzTileName(const std::string& id)
{
    if (!id.empty() && id[0] >= 'A' && id[0] <= 'Z')
    {
        return "Tile " + id;
    }
    return std::nullopt;
}

bool Setup()
{
    engine::Log::SetConsoleEnabled(false);
    game::StringResource::Colorizer::SetTileNameResolver(FuzzTileName);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = Setup();
    (void)ready;
    if (size == 0)
    {
        return 0;
    }
    const std::uint8_t selector = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto classes = game::StringResource::Classes();

    switch (selector % 4)
    {
    case 0:
    {
        // A language file for one class, then the expansion of what it set.
        const game::TextClass& textClass = classes[(selector / 4) % classes.size()];
        if (game::Localizer::ApplyClassText(textClass, input, "fuzz"))
        {
            for (const game::TextEntry& entry : textClass.texts)
            {
                game::StringResource::Colorizer::Colorize(*entry.value, true);
            }
        }
        RestoreEnglish(textClass);
        break;
    }
    case 1:
        game::StringResource::Colorizer::Colorize(input, (selector & 4) != 0);
        break;
    case 2:
        game::StringResource::Format(input, "first", 2, 3.5);
        break;
    default:
        game::KeywordUtil::GetKeywordInfo(input);
        break;
    }
    return 0;
}
