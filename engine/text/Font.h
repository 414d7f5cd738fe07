#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

struct FontFile;

// A font's vertical measures as fractions of its size: the height above the baseline, the
// depth below it (positive), and the distance from one baseline to the next.
struct FontLineMetrics
{
    float ascent = 0.8f;
    float descent = 0.2f;
    float lineHeight = 1.2f;
};

// One glyph rasterised: its coverage, one byte a pixel in rows from the top, placed by the
// offset from the pen (on the baseline) to its top-left corner, in pixels with y up.
struct GlyphBitmap
{
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// One face of a font file, measured and rasterised through SDL_ttf. Layout asks for sizes as
// fractions of the font size, from a face opened once at a fixed size without hinting, so a
// label measures the same however large it is drawn; glyphs are rasterised from faces opened
// at the pixel sizes asked for. The font library owns every font.
class Font final
{
public:
    // None when SDL_ttf cannot read the file.
    static std::unique_ptr<Font> Open(const FontFile& file);
    // A font without a face, for when no font is installed at all: fixed measures, and it
    // draws nothing.
    static std::unique_ptr<Font> Placeholder();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Family() const { return _family; }
    // Unique in the process, never reused.
    std::uint32_t Id() const { return _id; }
    bool IsPlaceholder() const { return !_faces; }

    const FontLineMetrics& LineMetrics() const { return _lineMetrics; }
    bool HasGlyph(char32_t codePoint) const;
    // How far the pen moves after the glyph, as a fraction of the font size.
    float Advance(char32_t codePoint) const;
    // The adjustment between two glyphs of this font, as a fraction of the font size.
    float Kerning(char32_t left, char32_t right) const;

    // Rasterises the glyph at a pixel size; false when it leaves no mark (a space, a
    // placeholder font).
    bool Rasterise(char32_t codePoint, int pixelSize, GlyphBitmap& bitmap) const;

private:
    // The SDL_ttf faces, kept out of this header.
    struct Faces;

    Font(std::string family, std::unique_ptr<Faces> faces);

    std::uint32_t _id;
    std::string _family;
    std::unique_ptr<Faces> _faces;
    FontLineMetrics _lineMetrics;
    // Advances already measured: the ASCII range at hand, the rest in a map (negative: not yet).
    mutable std::array<float, 128> _asciiAdvances;
    mutable std::unordered_map<char32_t, float> _advances;
};

} // namespace engine
