/*
 * Builds two font maps for the active language, one for plain and one for rich-text labels, and
 * replaces a label's font by looking up its current font name in them. A start hook attaches the
 * component to labels, OnStart calls Sync, and Sync builds the maps when they are first needed.
 * The maps are static and shared by all swappers, while the active language is read afresh in each
 * Sync.
 */
#include "text/L10NFontSwapper.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/Languages.h"

namespace game
{
namespace
{

using FontMap = std::map<std::string, std::string, std::less<>>;

// The font tables of the languages whose script or letters the base fonts do not serve.
struct LanguageFonts
{
    // Compared exactly, and used as the outer key of both maps.
    std::string_view languageId;
    // Plain labels: the title font, the two bold fonts and the text font.
    std::string_view plainTitle;
    // Replaces both bold and bold2 in the plain map.
    std::string_view plainBold;
    // Empty for Polish, which keeps regular out of the plain map.
    std::string_view plainRegular;
    // Rich-text labels: the title font, the bold font and the text font; none for Polish.
    std::string_view richTitle;
    std::string_view richBold;
    std::string_view richRegular;
    // The size a plain title is set to.
    float titleSize;
};

// Russian pairs its two fonts crosswise: plain titles take the face that rich text uses for
// body text, and the other way round.
constexpr LanguageFonts LANGUAGE_FONTS[] = {
    {"jp-JP", "fonts/bananaslip", "fonts/azukiLB", "fonts/azukiLP", "fonts/bananaslip",
     "fonts/azukiLB SDF", "fonts/azukiLP SDF", 187.0f},
    {"zh-CN", "fonts/zcool_standing_cool_butter_body", "fonts/zcool_standing_cool_butter_body",
     "fonts/NotoSansCJKsc-Regular", "fonts/zcool_standing_cool_butter_body",
     "fonts/zcool_standing_cool_butter_body", "fonts/NotoSansCJKsc-Regular SDF", 120.0f},
    {"cs-CZ", "fonts/CzechVelkinBold", "fonts/CzechVelkinBold", "fonts/Czech-Plainface",
     "fonts/CzechVelkinBold SDF", "fonts/CzechVelkinBold SDF", "fonts/Czech-Plainface SDF", 170.0f},
    {"ko-KR", "fonts/BaskinRobbinsB", "fonts/BaskinRobbinsB", "fonts/PoorStory-Regular",
     "fonts/BaskinRobbinsB SDF", "fonts/BaskinRobbinsB SDF", "fonts/PoorStory-Regular SDF", 187.0f},
    {"ru-RU", "fonts/RF-Krabuler-Regular", "fonts/RF-Krabuler-Regular", "fonts/Shadow_regular",
     "fonts/Shadow_regular SDF", "fonts/Shadow_regular SDF", "fonts/RF-Krabuler-Regular SDF",
     170.0f},
    {"pl-PL", "fonts/VelkinBold", "fonts/VelkinBold", {}, {}, {}, {}, 170.0f},
};

// Gives a pointer into the constant table, valid for the whole run, or null for a language without
// a row, such as "es-ES".
const LanguageFonts* FontsOf(std::string_view languageId)
{
    for (const LanguageFonts& fonts : LANGUAGE_FONTS)
    {
        if (fonts.languageId == languageId)
        {
            return &fonts;
        }
    }
    return nullptr;
}

// The languages whose labels swap every font their maps hold.
bool SwapsEveryFont(std::string_view languageId)
{
    return languageId == "zh-CN" || languageId == "jp-JP" || languageId == "ko-KR" ||
           languageId == "cs-CZ" || languageId == "ru-RU";
}

// Searches by language, then by font name. A miss in either gives null, on which Sync leaves the
// label's font alone. The result points into the map, so it must not be kept across Init or Reset.
const std::string* Lookup(const std::map<std::string, FontMap>& maps, const std::string& language,
                          std::string_view fontName)
{
    const auto map = maps.find(language);
    if (map == maps.end())
    {
        return nullptr;
    }
    const auto font = map->second.find(fontName);
    return font != map->second.end() ? &font->second : nullptr;
}

} // namespace

// An optional without a value means not built yet, which differs from built but empty, as for
// English.
std::optional<std::map<std::string, L10NFontSwapper::FontMap>> L10NFontSwapper::_fontLookup;
std::optional<std::map<std::string, L10NFontSwapper::FontMap>> L10NFontSwapper::_TMfontLookup;

std::string L10NFontSwapper::ActiveLanguageId()
{
    // Storage and its save are each tested before use, so a label can start before a profile is
    // there.
    if (Storage::HasInstance() && Storage::Instance().ActiveSave)
    {
        return Storage::Instance().ActiveSave->Language;
    }
    return Languages::English().Id;
}

void L10NFontSwapper::Init()
{
    // Both optionals get a fresh empty map before the early return below, because Sync
    // dereferences them after Init whatever the language is.
    _fontLookup.emplace();
    _TMfontLookup.emplace();
    const std::string language = ActiveLanguageId();
    const LanguageFonts* fonts = FontsOf(language);
    if (fonts == nullptr)
    {
        return;
    }
    // For Japanese, "iron" leads to "fonts/bananaslip", while "VelkinBold" and "Devevad" both lead
    // to "fonts/azukiLB".
    FontMap plain{{std::string(title), std::string(fonts->plainTitle)},
                  {std::string(bold), std::string(fonts->plainBold)},
                  {std::string(bold2), std::string(fonts->plainBold)}};
    if (!fonts->plainRegular.empty())
    {
        plain.emplace(std::string(regular), std::string(fonts->plainRegular));
    }
    _fontLookup->emplace(language, std::move(plain));
    if (!fonts->richTitle.empty())
    {
        // The body text key is regularTM here, not regular, and bold2 has no entry, so a rich-text
        // label in "Devevad" keeps its font.
        _TMfontLookup->emplace(language,
                               FontMap{{std::string(title), std::string(fonts->richTitle)},
                                       {std::string(bold), std::string(fonts->richBold)},
                                       {std::string(regularTM), std::string(fonts->richRegular)}});
    }
}

void L10NFontSwapper::Sync()
{
    if (!_fontLookup || !_TMfontLookup)
    {
        Init();
    }
    const std::string language = ActiveLanguageId();
    // Builds again when the maps lack the active language. The plain map is the one to ask, since
    // Init fills it for each language with a row, while the rich-text map has no Polish entry.
    if (!_fontLookup->contains(language) && language != Languages::English().Id)
    {
        engine::Log::Error("Couldn't find key for " + language);
        Init();
    }

    // A rich-text label is dealt with entirely in this block, which returns even when nothing was
    // swapped; the plain label code below is for objects without one.
    if (auto* rich = Object().GetComponent<engine::RichTextLabel>())
    {
        if (SwapsEveryFont(language))
        {
            const std::string_view name = rich->FontName().empty() ? regularTM : rich->FontName();
            if (const std::string* font = Lookup(*_TMfontLookup, language, name))
            {
                rich->SetFont(*font);
            }
        }
        return;
    }
    auto* plain = Object().GetComponent<engine::TextLabel>();
    if (plain == nullptr)
    {
        return;
    }
    // May be null. It is dereferenced only for languages in SwapsEveryFont and for Polish, which
    // all have a row in LANGUAGE_FONTS; a language added to the former needs a row too.
    const LanguageFonts* fonts = FontsOf(language);
    // Taken before SetFont gives the label another font, since the size depends on the original
    // one.
    const bool isTitle = plain->FontName() == title;
    if (SwapsEveryFont(language))
    {
        const std::string_view name = plain->FontName().empty() ? regular : plain->FontName();
        if (const std::string* font = Lookup(*_fontLookup, language, name))
        {
            plain->SetFont(*font);
            if (isTitle)
            {
                // Only titles are resized, to 187 in Japanese or 120 in Simplified Chinese for
                // example; other labels keep their size.
                plain->SetFontSize(fonts->titleSize);
            }
        }
    }
    else if (language == "pl-PL" && (isTitle || plain->FontName() == bold2))
    {
        // Both accepted fonts are looked up as title, so a "Devevad" label also gets
        // "fonts/VelkinBold" at size 170.
        if (const std::string* font = Lookup(*_fontLookup, language, title))
        {
            plain->SetFont(*font);
            plain->SetFontSize(fonts->titleSize);
        }
    }
}

void L10NFontSwapper::SwapOnEveryLabel()
{
    engine::TextGraphic::SetStartHook(
        [](engine::TextGraphic& label)
        {
            if (label.Object().GetComponent<L10NFontSwapper>() == nullptr)
            {
                label.Object().AddComponent<L10NFontSwapper>();
            }
        });
}

void L10NFontSwapper::Reset()
{
    _fontLookup.reset();
    _TMfontLookup.reset();
}

void L10NFontSwapper::OnStart()
{
    Sync();
}

} // namespace game
