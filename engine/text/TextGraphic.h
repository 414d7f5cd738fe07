#pragma once

#include "engine/Math.h"
#include "engine/render/Graphic.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichTextParser.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

class Camera;
class FontLibrary;

// The base of text labels: a text set in the label's rectangle in a named font (see
// FontLibrary) at a size in the label's units, wrapped, aligned and coloured, drawn as one
// quad per glyph from the shared glyph cache. Markup (see RichTextParser) is read unless rich
// text is turned off. The layout is kept until the text, a setting, the rectangle's size or
// the font mapping changes, so an unchanged label costs nothing to lay out; its quads are kept
// too and made again only when it is drawn at another pixel size or the cache moved glyphs.
// Only the lines inside the visible area (the clip of a mask above the label, else the target)
// are drawn, so a long text costs a frame what its lines in view cost.
class TextGraphic : public Graphic
{
public:
    // Runs for every label as it starts, before it is first drawn: where a program adjusts all
    // its labels at once (a font for the player's language). One hook per process; an empty one
    // removes it.
    using StartHook = std::function<void(TextGraphic&)>;
    static void SetStartHook(StartHook hook);

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    const std::string& FontName() const { return _fontName; }
    void SetFont(std::string_view name);
    float FontSize() const { return _fontSize; }
    // Negative sizes count as 0, which draws nothing.
    void SetFontSize(float size);
    HorizontalAlignment GetHorizontalAlignment() const { return _horizontal; }
    VerticalAlignment GetVerticalAlignment() const { return _vertical; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical);
    // Whether lines wrap at the rectangle's width; true unless turned off.
    bool IsWrapping() const { return _isWrapping; }
    void SetWrapping(bool wraps);
    // Whether markup is read; true unless turned off, when tags show as written.
    bool IsRichText() const { return _isRichText; }
    void SetRichText(bool isRich);
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float factor);
    // Text that would overflow the rectangle is set smaller, down to the floor (a size in the
    // label's units); at the floor a label that does not wrap wraps; what would still overflow
    // is set smaller than the floor, and a glyph that cannot fit at all is left out rather than
    // drawn outside the rectangle. A floor of 0 (the default) leaves the size alone, for labels
    // that size their rectangle to the text.
    float ShrinkFloor() const { return _shrinkFloor; }
    void SetShrinkFloor(float floor);
    // The size the text is set at: the font size, or less where it had to shrink to fit.
    float FittedFontSize();

    // The layout for the rectangle as it is now.
    const TextLayout& Layout();
    // The text's links in order of appearance, a link that appears twice listed twice.
    std::span<const TextLink> Links();
    // The index of the link under a screen point, or -1: seen through the camera for text in
    // the world, or with no camera for text on a screen-space canvas.
    int FindLinkAt(Vec2 screenPoint, const Camera* camera);
    // The same for a point in the object's own space.
    int FindLinkAtLocal(Vec2 localPoint);
    // How many times the text has been laid out, which shows what the cache saves.
    std::uint64_t LayoutBuilds() const { return _layoutBuilds; }

    void Populate(DrawList& list, const Rect& rect, const Affine& localToTarget,
                  float alpha) const override;

protected:
    void OnStart() override;

private:
    // A glyph ready to draw: its cell and its box in layout coordinates.
    struct GlyphQuad
    {
        GlyphCell cell;
        Rect box;
        float baseline = 0.0f;
        std::uint32_t element = 0;
    };

    FontLibrary& Library() const;
    void EnsureParsed() const;
    void EnsureLayout(Vec2 rectSize) const;
    void EnsureQuads(int rasterSize) const;
    Color ColorOf(const TextElement& element, Color labelColor, float alpha) const;
    // The quads that can show in the list's visible area: a long text in a scrolled or
    // clipped view draws its lines in view only.
    std::span<const GlyphQuad> QuadsInView(const DrawList& list, const Affine& localToTarget,
                                           Vec2 origin) const;
    void MarkLayoutDirty() { _isLayoutDirty = true; }
    // Lays the text out at a size and wrapping; true when it fits the rectangle.
    bool BuildLayoutAt(Vec2 rectSize, float fontSize, bool wraps) const;
    void FitLayout(Vec2 rectSize) const;

    std::string _text;
    std::string _fontName;
    float _fontSize = 36.0f;
    HorizontalAlignment _horizontal = HorizontalAlignment::Left;
    VerticalAlignment _vertical = VerticalAlignment::Top;
    bool _isWrapping = true;
    bool _isRichText = true;
    float _lineSpacing = 1.0f;
    float _shrinkFloor = 0.0f;

    // The caches drawing fills in; they change nothing that can be seen from outside.
    mutable ParsedText _parsed;
    mutable bool _isParseDirty = true;
    mutable TextLayout _layout;
    mutable bool _isLayoutDirty = true;
    mutable Vec2 _layoutRectSize;
    mutable std::uint32_t _layoutFontVersion = 0;
    mutable std::uint64_t _layoutBuilds = 0;
    // The size the layout was built at, and whether it still overflows at the smallest size
    // tried (then glyphs outside the rectangle are left out).
    mutable float _fittedSize = 36.0f;
    mutable bool _isOverflowing = false;
    mutable std::vector<GlyphQuad> _quads;
    // Whether the quads go down the text line by line (baselines never rising), so that the
    // ones in view can be found by halving instead of by looking at each.
    mutable bool _areQuadsInLineOrder = true;
    mutable int _quadRasterSize = 0;
    mutable std::uint32_t _quadAtlasVersion = 0;
    mutable std::uint64_t _quadLayoutBuild = 0;
};

} // namespace engine
