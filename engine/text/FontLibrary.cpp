/*
 * Turns the font names of labels into loaded fonts and finds other fonts for characters they lack.
 * Get resolves a name to a pattern, and Load finds its face through FontQuery and opens it once
 * per file and face. FontGlyphSource asks the primary font first and goes to FallbackFor for what
 * is missing. Both routes share _byFile, which owns the opened fonts, while the other font
 * containers hold plain pointers. Fonts stay loaded until the library is destroyed, so references
 * handed out hold that long.
 */
#include "engine/text/FontLibrary.h"

#include "engine/Log.h"
#include "engine/text/FontQuery.h"

#include <SDL2/SDL_ttf.h>

namespace engine
{
namespace
{

constexpr std::string_view DEFAULT_PATTERN = "sans-serif";

} // namespace

FontLibrary::FontLibrary() : _atlas(std::make_unique<GlyphAtlas>())
{
    // SDL_ttf counts its initialisations, so several libraries (one per engine) can live at once.
    _isTtfReady = TTF_Init() == 0;
    if (!_isTtfReady)
    {
        Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
    }
}

// Fonts must close their faces before TTF_Quit, so the maps are emptied here and not left to the
// members' own destructors, which run after this body. The plain pointers go before their owner,
// _byFile. The placeholder may stay, as it has no face.
FontLibrary::~FontLibrary()
{
    _fallbacks.clear();
    _fallbackFonts.clear();
    _byPattern.clear();
    _byFile.clear();
    // Since initialisations are counted, a quit without a successful start would use up another
    // library's.
    if (_isTtfReady)
    {
        TTF_Quit();
    }
}

// Registering the same pair again leaves the version alone and so causes no new layout. Loaded
// fonts are unaffected, being kept by pattern and not by name.
void FontLibrary::Register(std::string name, std::string pattern)
{
    auto found = _names.find(name);
    if (found != _names.end() && found->second == pattern)
    {
        return;
    }
    _names.insert_or_assign(std::move(name), std::move(pattern));
    ++_version;
}

std::string FontLibrary::PatternOf(std::string_view name) const
{
    if (auto found = _names.find(name); found != _names.end())
    {
        return found->second;
    }
    return name.empty() ? std::string(DEFAULT_PATTERN) : std::string(name);
}

// A mapping is followed only once: with "title" mapped to "PT Sans", the pattern "PT Sans" is
// loaded even if that is itself a registered name.
const Font& FontLibrary::Get(std::string_view name)
{
    if (auto found = _names.find(name); found != _names.end())
    {
        return Load(found->second);
    }
    return Load(name.empty() ? std::string(DEFAULT_PATTERN) : std::string(name));
}

// Remembers the outcome for each pattern, the placeholder included, so a pattern is matched, and
// its substitution logged, only once.
const Font& FontLibrary::Load(const std::string& pattern)
{
    if (auto found = _byPattern.find(pattern); found != _byPattern.end())
    {
        return *found->second;
    }
    const Font* font = nullptr;
    if (const auto file = _isTtfReady ? FontQuery::Match(pattern) : std::nullopt)
    {
        if (!file->isRequestedFamily)
        {
            Log::Warning("The font " + pattern + " is not installed; drawing with " + file->family +
                         " instead");
        }
        // The index is part of the key because a collection holds several faces: "x.ttc#0" and
        // "x.ttc#1" are two fonts.
        const std::string key = file->path + "#" + std::to_string(file->faceIndex);
        auto loaded = _byFile.find(key);
        if (loaded == _byFile.end())
        {
            if (auto opened = Font::Open(*file))
            {
                loaded = _byFile.emplace(key, std::move(opened)).first;
            }
        }
        if (loaded != _byFile.end())
        {
            font = loaded->second.get();
        }
    }
    // Reached when nothing matched, the face would not open or SDL_ttf did not start. The error is
    // logged only for the first such pattern, when the shared placeholder is made.
    if (font == nullptr)
    {
        if (!_placeholder)
        {
            Log::Error("No font can be loaded for " + pattern + "; text will not be drawn");
            _placeholder = Font::Placeholder();
        }
        font = _placeholder.get();
    }
    _byPattern.emplace(pattern, font);
    return *font;
}

// Both caches must go: _fallbackFonts is tried before the language is considered and would keep
// giving the old choice. The fonts themselves remain in _byFile, so references to them stay valid.
void FontLibrary::SetFallbackLanguage(std::string language)
{
    if (language == _fallbackLanguage)
    {
        return;
    }
    _fallbackLanguage = std::move(language);
    _fallbacks.clear();
    _fallbackFonts.clear();
    ++_version;
}

// Answers are kept by character alone, so the first primary to ask settles the font for the others
// too. A stored null means no font was found, and each caller then gets its own primary back.
const Font& FontLibrary::FallbackFor(const Font& primary, char32_t codePoint)
{
    if (auto found = _fallbacks.find(codePoint); found != _fallbacks.end())
    {
        return found->second != nullptr ? *found->second : primary;
    }
    const Font* fallback = nullptr;
    // Fonts already drawn from answer most characters of a script; asking fontconfig is slow.
    for (const Font* known : _fallbackFonts)
    {
        if (known->HasGlyph(codePoint))
        {
            fallback = known;
            break;
        }
    }
    const auto file = fallback == nullptr
                          ? FontQuery::MatchCovering(codePoint, primary.Family(), _fallbackLanguage)
                          : std::nullopt;
    if (file)
    {
        const std::string key = file->path + "#" + std::to_string(file->faceIndex);
        auto loaded = _byFile.find(key);
        if (loaded == _byFile.end())
        {
            if (auto opened = Font::Open(*file))
            {
                loaded = _byFile.emplace(key, std::move(opened)).first;
            }
        }
        // What fontconfig records for a face and what SDL_ttf finds in it can differ, so the
        // opened font is asked as well. It cannot be in _fallbackFonts already, or the loop above
        // would have found it.
        if (loaded != _byFile.end() && loaded->second->HasGlyph(codePoint))
        {
            fallback = loaded->second.get();
            _fallbackFonts.push_back(fallback);
        }
    }
    _fallbacks.emplace(codePoint, fallback);
    return fallback != nullptr ? *fallback : primary;
}

void FontLibrary::SetInlineSprites(InlineSpriteLookup lookup)
{
    _inlineSprites = std::move(lookup);
}

const Sprite* FontLibrary::InlineSprite(int index) const
{
    // Calling an empty std::function throws, so it is tested first.
    return _inlineSprites ? _inlineSprites(index) : nullptr;
}

GlyphChoice FontGlyphSource::Choose(char32_t codePoint) const
{
    const Font* font = &_primary;
    // A placeholder has no glyph for any character; without the first test each one would start a
    // fallback search.
    if (!_primary.IsPlaceholder() && !_primary.HasGlyph(codePoint))
    {
        font = &_library.FallbackFor(_primary, codePoint);
    }
    return {font, font->Advance(codePoint)};
}

float FontGlyphSource::Kerning(const Font* font, char32_t left, char32_t right) const
{
    return font != nullptr ? font->Kerning(left, right) : 0.0f;
}

} // namespace engine
