#include "text/FontResources.h"

#include "engine/text/FontLibrary.h"

#include <array>
#include <string>

namespace game
{
namespace
{

constexpr std::string_view TITLE = "Bebas Neue:bold";
constexpr std::string_view NARRATOR_BOLD = "Yanone Kaffeesatz:bold";
constexpr std::string_view SECOND_BOLD = "League Spartan:bold";
constexpr std::string_view BODY = "PT Sans";

using Entry = FontResources::Entry;

constexpr std::array ENTRIES = {
    // The screens' own fonts, for Latin scripts (Czech and Polish letters included, since
    // Polish keeps most of them).
    Entry{"iron", TITLE, "fonts-bebas-neue"},
    Entry{"VelkinBold", NARRATOR_BOLD, "fonts-yanone-kaffeesatz"},
    Entry{"Devevad", SECOND_BOLD, "fonts-league-spartan"},
    Entry{"plainface", BODY, "fonts-paratype"},
    Entry{"plainface SDF", BODY, "fonts-paratype"},
    // Japanese: a marker-drawn title face, a heavy gothic and a rounded gothic for text.
    Entry{"fonts/bananaslip", "Yusei Magic", "fonts-yusei-magic"},
    Entry{"fonts/azukiLB", "Noto Sans CJK JP:bold", "fonts-noto-cjk"},
    Entry{"fonts/azukiLB SDF", "Noto Sans CJK JP:bold", "fonts-noto-cjk"},
    Entry{"fonts/azukiLP", "MotoyaLMaru", "fonts-motoya-l-maruberi"},
    Entry{"fonts/azukiLP SDF", "MotoyaLMaru", "fonts-motoya-l-maruberi"},
    // Simplified Chinese: a condensed display face and a plain gothic.
    Entry{"fonts/zcool_standing_cool_butter_body", "Smiley Sans", "fonts-smiley-sans"},
    Entry{"fonts/NotoSansCJKsc-Regular", "Noto Sans CJK SC", "fonts-noto-cjk"},
    Entry{"fonts/NotoSansCJKsc-Regular SDF", "Noto Sans CJK SC", "fonts-noto-cjk"},
    // Czech: the Latin faces, which carry its letters.
    Entry{"fonts/CzechVelkinBold", NARRATOR_BOLD, "fonts-yanone-kaffeesatz"},
    Entry{"fonts/CzechVelkinBold SDF", NARRATOR_BOLD, "fonts-yanone-kaffeesatz"},
    Entry{"fonts/Czech-Plainface", BODY, "fonts-paratype"},
    Entry{"fonts/Czech-Plainface SDF", BODY, "fonts-paratype"},
    // Korean: a rounded display face and a rounded text face.
    Entry{"fonts/BaskinRobbinsB", "BM JUA_TTF", "fonts-woowa-bm"},
    Entry{"fonts/BaskinRobbinsB SDF", "BM JUA_TTF", "fonts-woowa-bm"},
    Entry{"fonts/PoorStory-Regular", "NanumSquareRound", "fonts-nanum"},
    Entry{"fonts/PoorStory-Regular SDF", "NanumSquareRound", "fonts-nanum"},
    // Russian: a rounded bold display face and a squared text face, both with Cyrillic.
    Entry{"fonts/RF-Krabuler-Regular", "Comfortaa:bold", "fonts-comfortaa"},
    Entry{"fonts/RF-Krabuler-Regular SDF", "Comfortaa:bold", "fonts-comfortaa"},
    Entry{"fonts/Shadow_regular", "Play", "fonts-play"},
    Entry{"fonts/Shadow_regular SDF", "Play", "fonts-play"},
    // Polish: the narrator's face, which carries its letters.
    Entry{"fonts/VelkinBold", NARRATOR_BOLD, "fonts-yanone-kaffeesatz"},
};

struct FontLanguage
{
    std::string_view languageId;
    std::string_view tag;
};

constexpr std::array FONT_LANGUAGES = {
    FontLanguage{"EN", "en"},    FontLanguage{"zh-CN", "zh-cn"}, FontLanguage{"zh-TW", "zh-tw"},
    FontLanguage{"es-ES", "es"}, FontLanguage{"jp-JP", "ja"},    FontLanguage{"ru-RU", "ru"},
    FontLanguage{"pl-PL", "pl"}, FontLanguage{"ko-KR", "ko"},    FontLanguage{"cs-CZ", "cs"},
};

} // namespace

std::span<const FontResources::Entry> FontResources::All()
{
    return ENTRIES;
}

std::string_view FontResources::PatternFor(std::string_view name)
{
    for (const Entry& entry : ENTRIES)
    {
        if (entry.name == name)
        {
            return entry.pattern;
        }
    }
    return {};
}

std::string_view FontResources::FontLanguageFor(std::string_view languageId)
{
    for (const FontLanguage& language : FONT_LANGUAGES)
    {
        if (language.languageId == languageId)
        {
            return language.tag;
        }
    }
    return "en";
}

void FontResources::Install(engine::FontLibrary& library, std::string_view languageId)
{
    for (const Entry& entry : ENTRIES)
    {
        library.Register(std::string(entry.name), std::string(entry.pattern));
    }
    library.SetFallbackLanguage(std::string(FontLanguageFor(languageId)));
}

} // namespace game
