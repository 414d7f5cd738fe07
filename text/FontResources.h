#pragma once

#include <span>
#include <string_view>

namespace engine
{
class FontLibrary;
}

namespace game
{

// The fonts behind the font names of the screens and of the per-language font tables: each
// name is drawn with a free family installed from Debian that covers its language, found
// through fontconfig. Display names get display families (a tall title face, a bold face for
// the narrator, a second bold face), body names a readable text face.
class FontResources
{
public:
    struct Entry
    {
        // As screens and the font tables name it ("iron", "fonts/azukiLB SDF").
        std::string_view name;
        // A fontconfig pattern: the family and, where it matters, the weight.
        std::string_view pattern;
        // The Debian package that installs the family.
        std::string_view package;
    };

    // Every name, in no particular order.
    static std::span<const Entry> All();
    // Empty for a name that is not a font of the game.
    static std::string_view PatternFor(std::string_view name);
    // The fontconfig language tag of a language id ("jp-JP" is "ja"); "en" for an unknown id.
    static std::string_view FontLanguageFor(std::string_view languageId);

    // Maps every name in the engine's fonts, and has characters that a label's font lacks drawn
    // from fonts made for the language. Called once at start-up, after the language is known.
    static void Install(engine::FontLibrary& library, std::string_view languageId);
};

} // namespace game
