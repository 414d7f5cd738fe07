/*
 * Asks fontconfig which installed face fits a pattern or has a given character. The queries run
 * under one process-wide mutex, start fontconfig if needed, and pass it a parsed pattern with its
 * substitutions made. Because fontconfig offers the nearest face when the wanted one is absent,
 * the family in the pattern as written is compared with the families of the face found, which
 * tells a real match from a substitute. Results are copied out, so nothing owned by fontconfig
 * outlives a call.
 */
#include "engine/text/FontQuery.h"

#include "engine/text/Utf8.h"

#include <fontconfig/fontconfig.h>
#include <memory>
#include <mutex>

namespace engine
{
namespace
{

// Not recursive: code that holds it must not call Match or another locking method, so
// FirstUncovered uses MatchLocked. As a function's static it is created on first use, whatever the
// order of static initialisation.
std::mutex& FontconfigMutex()
{
    static std::mutex mutex;
    return mutex;
}

struct PatternDeleter
{
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter
{
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct CharSetDeleter
{
    void operator()(FcCharSet* set) const { FcCharSetDestroy(set); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// FcInit runs once and its outcome is kept, so a failed start is not tried again.
bool EnsureInitialised()
{
    static const bool initialised = FcInit() == FcTrue;
    return initialised;
}

// The parsed pattern, ready for matching; none for a pattern fontconfig cannot read.
PatternPtr Prepare(std::string_view text, const FcCharSet* charset, std::string_view language)
{
    // A string_view need not end in a zero, which FcNameParse relies on.
    const std::string name(text);
    PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    if (!pattern)
    {
        return nullptr;
    }
    if (charset != nullptr)
    {
        // The pattern takes its own reference to the set, so the caller still frees the one it
        // made.
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, const_cast<FcCharSet*>(charset));
    }
    if (!language.empty())
    {
        const std::string lang(language);
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
    }
    // Matching and sorting expect both substitutions, in this order: the configuration's rules,
    // then defaults for what is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

// Family names compare the way fontconfig compares them: case and blanks do not count.
bool SameFamilyName(const FcChar8* a, const FcChar8* b)
{
    // Gives the next character that counts, with ASCII capitals made small, and steps past it. At
    // the closing zero it stays put, so neither pointer runs beyond its string. "PT Sans" and
    // "ptsans" therefore compare equal.
    auto next = [](const FcChar8*& p)
    {
        while (*p == ' ')
        {
            ++p;
        }
        const FcChar8 c = *p;
        if (c != 0)
        {
            ++p;
        }
        return c >= 'A' && c <= 'Z' ? static_cast<FcChar8>(c - 'A' + 'a') : c;
    };
    for (;;)
    {
        const FcChar8 x = next(a);
        const FcChar8 y = next(b);
        if (x != y)
        {
            return false;
        }
        // Both characters are equal here, so a zero means the two names ended together.
        if (x == 0)
        {
            return true;
        }
    }
}

// Whether one of the font's family names is the family the pattern asked for.
bool HasFamily(FcPattern* font, const FcChar8* wanted)
{
    // With no family asked for, whatever font was found counts as the requested one.
    if (wanted == nullptr)
    {
        return true;
    }
    FcChar8* family = nullptr;
    // A face can carry several family names, for instance in different languages; the loop ends at
    // the first index without a value.
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i)
    {
        if (SameFamilyName(family, wanted))
        {
            return true;
        }
    }
    return false;
}

// The family a pattern names, read from the pattern as written: the substitutions made for
// matching add fallback families after it.
class RequestedFamily
{
public:
    explicit RequestedFamily(std::string_view text)
    {
        const std::string name(text);
        _parsed.reset(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
        if (_parsed && FcPatternGetString(_parsed.get(), FC_FAMILY, 0, &_family) != FcResultMatch)
        {
            _family = nullptr;
        }
    }

    // None when the pattern names no family (any font will do).
    const FcChar8* Get() const { return _family; }

private:
    // _family points into this pattern, so the result of Get lasts only as long as the object. A
    // temporary lives to the end of the full expression, which covers the call it is an argument
    // of.
    PatternPtr _parsed;
    FcChar8* _family = nullptr;
};

// Copies the strings, which belong to the font pattern and are freed with it. A font without a
// file is refused, while a missing index or family just leaves the default.
std::optional<FontFile> ToFontFile(FcPattern* font, const FcChar8* wanted)
{
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
    {
        return std::nullopt;
    }
    FontFile found;
    found.path = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(font, FC_INDEX, 0, &index) == FcResultMatch)
    {
        found.faceIndex = index;
    }
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch)
    {
        found.family = reinterpret_cast<const char*>(family);
    }
    found.isRequestedFamily = HasFamily(font, wanted);
    return found;
}

// The matched font of the pattern, with its family check, under the lock.
PatternPtr MatchLocked(std::string_view text)
{
    // The caller must hold the mutex and have started fontconfig; nothing here checks either.
    PatternPtr pattern = Prepare(text, nullptr, {});
    if (!pattern)
    {
        return nullptr;
    }
    FcResult result = FcResultNoMatch;
    return PatternPtr(FcFontMatch(nullptr, pattern.get(), &result));
}

// A space (0x20) counts as drawn, so a font must have it too; tab (0x09) and line feed (0x0A) do
// not count.
bool IsDrawn(char32_t codePoint)
{
    return codePoint >= 0x20 && codePoint != 0x7F;
}

} // namespace

std::optional<FontFile> FontQuery::Match(std::string_view pattern)
{
    std::lock_guard lock(FontconfigMutex());
    if (!EnsureInitialised())
    {
        return std::nullopt;
    }
    PatternPtr font = MatchLocked(pattern);
    if (!font)
    {
        return std::nullopt;
    }
    return ToFontFile(font.get(), RequestedFamily(pattern).Get());
}

// A pattern that names no family, such as ":bold", counts as installed as soon as any font
// matches.
bool FontQuery::IsInstalled(std::string_view pattern)
{
    const auto found = Match(pattern);
    return found && found->isRequestedFamily;
}

// Ranks the fonts by pattern, character and language, then takes the first whose own character set
// has the character, as a high rank alone does not promise that.
std::optional<FontFile> FontQuery::MatchCovering(char32_t codePoint, std::string_view pattern,
                                                 std::string_view language)
{
    std::lock_guard lock(FontconfigMutex());
    if (!EnsureInitialised())
    {
        return std::nullopt;
    }
    std::unique_ptr<FcCharSet, CharSetDeleter> wanted(FcCharSetCreate());
    FcCharSetAddChar(wanted.get(), codePoint);
    PatternPtr prepared = Prepare(pattern, wanted.get(), language);
    if (!prepared)
    {
        return std::nullopt;
    }
    FcResult result = FcResultNoMatch;
    // FcTrue drops fonts that add no characters to those ranked before them. The first font with
    // the wanted character does add it, so trimming cannot lose it.
    std::unique_ptr<FcFontSet, FontSetDeleter> sorted(
        FcFontSort(nullptr, prepared.get(), FcTrue, nullptr, &result));
    if (!sorted)
    {
        return std::nullopt;
    }
    const RequestedFamily family(pattern);
    for (int i = 0; i < sorted->nfont; ++i)
    {
        FcPattern* font = sorted->fonts[i];
        FcCharSet* charset = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch &&
            FcCharSetHasChar(charset, codePoint))
        {
            return ToFontFile(font, family.Get());
        }
    }
    return std::nullopt;
}

// The first pass finds the first drawn character, the answer when the family is missing; the
// second looks for a real gap. For a tab followed by "Aé", a missing family gives "A", and a font
// with "A" but no "é" gives "é".
std::optional<char32_t> FontQuery::FirstUncovered(std::string_view pattern, std::string_view utf8)
{
    std::lock_guard lock(FontconfigMutex());
    std::optional<char32_t> firstDrawn;
    // The loop has no step of its own; Utf8::Next moves the offset on.
    for (std::size_t offset = 0; offset < utf8.size() && !firstDrawn;)
    {
        const char32_t codePoint = Utf8::Next(utf8, offset);
        if (IsDrawn(codePoint))
        {
            firstDrawn = codePoint;
        }
    }
    // A text with nothing to draw is covered by any pattern, so fontconfig is not even asked.
    if (!firstDrawn)
    {
        return std::nullopt;
    }
    PatternPtr font = EnsureInitialised() ? MatchLocked(pattern) : nullptr;
    FcCharSet* charset = nullptr;
    // No font, a mere substitute or a font without a character set all mean that nothing is
    // covered.
    if (!font || !HasFamily(font.get(), RequestedFamily(pattern).Get()) ||
        FcPatternGetCharSet(font.get(), FC_CHARSET, 0, &charset) != FcResultMatch)
    {
        return firstDrawn;
    }
    for (std::size_t offset = 0; offset < utf8.size();)
    {
        const char32_t codePoint = Utf8::Next(utf8, offset);
        if (IsDrawn(codePoint) && !FcCharSetHasChar(charset, codePoint))
        {
            return codePoint;
        }
    }
    return std::nullopt;
}

// The first test is needed because FirstUncovered also returns none for a text with nothing to
// draw, even if the family is missing. The two calls take the mutex one after the other, not
// nested.
bool FontCoversText(std::string_view pattern, std::string_view utf8)
{
    return FontQuery::IsInstalled(pattern) && !FontQuery::FirstUncovered(pattern, utf8);
}

} // namespace engine
