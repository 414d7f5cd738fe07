#pragma once

#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine
{

class Sprite;

// Every font the labels draw with, and the glyph cache they share. Labels name their font;
// the game maps its names (a role such as "title", a resource path) to fontconfig patterns
// ("PT Sans", "Noto Sans CJK JP:bold"), and a name it never mapped is itself taken as a
// pattern. Fonts load on first use; names that come to the same face share one font. A family
// that is not installed is replaced by fontconfig's nearest match (logged once), and only when
// no font is installed at all do labels fall back to a placeholder that draws nothing. The
// engine owns the library; labels reach it through the engine.
class FontLibrary
{
public:
    // Gives the picture for an inline sprite number, or none to draw a placeholder box.
    using InlineSpriteLookup = std::function<const Sprite*(int index)>;

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Maps a font name to a pattern; mapping a name anew makes labels that use it lay out again.
    void Register(std::string name, std::string pattern);
    // The pattern a name stands for: its mapping, else the name itself (empty: "sans-serif").
    std::string PatternOf(std::string_view name) const;
    const Font& Get(std::string_view name);

    // Characters a label's font lacks are drawn from another installed font that has them,
    // preferring fonts made for this language (a fontconfig tag such as "ja"; empty for none).
    void SetFallbackLanguage(std::string language);
    // The font to draw a character the primary font lacks; the primary itself when no
    // installed font has the character.
    const Font& FallbackFor(const Font& primary, char32_t codePoint);

    void SetInlineSprites(InlineSpriteLookup lookup);
    // None when nothing is set or the sheet has no picture for the number.
    const Sprite* InlineSprite(int index) const;

    GlyphAtlas& Atlas() { return *_atlas; }
    // Moves on whenever a mapping or the fallback language changes.
    std::uint32_t Version() const { return _version; }

private:
    const Font& Load(const std::string& pattern);

    bool _isTtfReady = false;
    std::map<std::string, std::string, std::less<>> _names;
    // Loaded fonts by pattern, and the fonts themselves by file and face.
    std::map<std::string, const Font*, std::less<>> _byPattern;
    std::map<std::string, std::unique_ptr<Font>> _byFile;
    std::unique_ptr<Font> _placeholder;
    std::string _fallbackLanguage;
    std::unordered_map<char32_t, const Font*> _fallbacks;
    // The fonts fallbacks came from, in the order they were first needed.
    std::vector<const Font*> _fallbackFonts;
    InlineSpriteLookup _inlineSprites;
    std::unique_ptr<GlyphAtlas> _atlas;
    std::uint32_t _version = 1;
};

// The glyph source of a label: its own font first, then the library's fallbacks.
class FontGlyphSource final : public GlyphSource
{
public:
    FontGlyphSource(FontLibrary& library, const Font& primary)
        : _library(library), _primary(primary)
    {
    }

    FontLineMetrics LineMetrics() const override { return _primary.LineMetrics(); }
    GlyphChoice Choose(char32_t codePoint) const override;
    float Kerning(const Font* font, char32_t left, char32_t right) const override;

private:
    FontLibrary& _library;
    const Font& _primary;
};

} // namespace engine
