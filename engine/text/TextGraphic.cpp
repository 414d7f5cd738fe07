#include "engine/text/TextGraphic.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/Raycaster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace engine
{
namespace
{

// Underlines sit this far under the baseline and are this thick, in ems.
constexpr float UNDERLINE_OFFSET = 0.11f;
constexpr float UNDERLINE_THICKNESS = 0.06f;
// A sprite the icon sheet does not have yet shows as a faint box this much smaller than its
// square.
constexpr float PLACEHOLDER_INSET = 0.12f;
constexpr float PLACEHOLDER_ALPHA = 0.6f;
constexpr int MIN_RASTER_SIZE = 4;
// A fitted label tries this many sizes between the floor and its own size, and below the
// floor goes down to this share of it before it leaves glyphs out.
constexpr int FIT_STEPS = 8;
constexpr float LAST_RESORT_SHARE = 0.25f;
// Half a unit of rounding either way still fits.
constexpr float FIT_SLACK = 0.5f;
constexpr int MAX_RASTER_SIZE = 192;

// Glyphs are rasterised at a few sizes only, so text that is scaled or drawn at many sizes
// shares cached glyphs: every pixel size up to 24, then steps of 2, 4 and 8.
int QuantiseRasterSize(float pixels)
{
    if (!(pixels > 0.0f))
    {
        return 0;
    }
    int size = static_cast<int>(std::lround(pixels));
    if (size > 96)
    {
        size = (size + 4) / 8 * 8;
    }
    else if (size > 48)
    {
        size = (size + 2) / 4 * 4;
    }
    else if (size > 24)
    {
        size = (size + 1) / 2 * 2;
    }
    return std::clamp(size, MIN_RASTER_SIZE, MAX_RASTER_SIZE);
}

// How many target pixels one unit of the label's space covers.
float PixelScale(const Affine& localToTarget)
{
    const float area = localToTarget.m[0][0] * localToTarget.m[1][1] -
                       localToTarget.m[0][1] * localToTarget.m[1][0];
    return std::sqrt(std::fabs(area));
}

Vec2 TopLeft(const Rect& rect)
{
    return {rect.x, rect.y + rect.height};
}

} // namespace

namespace
{

TextGraphic::StartHook& StartHookSlot()
{
    static TextGraphic::StartHook hook;
    return hook;
}

} // namespace

void TextGraphic::SetStartHook(StartHook hook)
{
    StartHookSlot() = std::move(hook);
}

void TextGraphic::OnStart()
{
    if (const StartHook& hook = StartHookSlot())
    {
        hook(*this);
    }
}

void TextGraphic::SetText(std::string_view text)
{
    if (text != _text)
    {
        _text = text;
        _isParseDirty = true;
        MarkLayoutDirty();
    }
}

void TextGraphic::SetFont(std::string_view name)
{
    if (name != _fontName)
    {
        _fontName = name;
        MarkLayoutDirty();
    }
}

void TextGraphic::SetFontSize(float size)
{
    size = size > 0.0f ? size : 0.0f;
    if (size != _fontSize)
    {
        _fontSize = size;
        MarkLayoutDirty();
    }
}

void TextGraphic::SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical)
{
    if (horizontal != _horizontal || vertical != _vertical)
    {
        _horizontal = horizontal;
        _vertical = vertical;
        MarkLayoutDirty();
    }
}

void TextGraphic::SetWrapping(bool wraps)
{
    if (wraps != _isWrapping)
    {
        _isWrapping = wraps;
        MarkLayoutDirty();
    }
}

void TextGraphic::SetRichText(bool isRich)
{
    if (isRich != _isRichText)
    {
        _isRichText = isRich;
        _isParseDirty = true;
        MarkLayoutDirty();
    }
}

void TextGraphic::SetLineSpacing(float factor)
{
    factor = std::isfinite(factor) ? factor : 1.0f;
    if (factor != _lineSpacing)
    {
        _lineSpacing = factor;
        MarkLayoutDirty();
    }
}

void TextGraphic::SetShrinkFloor(float floor)
{
    floor = std::isfinite(floor) && floor > 0.0f ? floor : 0.0f;
    if (floor != _shrinkFloor)
    {
        _shrinkFloor = floor;
        MarkLayoutDirty();
    }
}

float TextGraphic::FittedFontSize()
{
    EnsureLayout(GetRectTransform().GetRect().Size());
    return _fittedSize;
}

const TextLayout& TextGraphic::Layout()
{
    EnsureLayout(GetRectTransform().GetRect().Size());
    return _layout;
}

std::span<const TextLink> TextGraphic::Links()
{
    EnsureParsed();
    return _parsed.links;
}

int TextGraphic::FindLinkAt(Vec2 screenPoint, const Camera* camera)
{
    const auto local =
        Raycaster::ScreenPointToLocal(GetTransform().LocalToWorld(), screenPoint, camera);
    if (!local)
    {
        return -1;
    }
    return FindLinkAtLocal({local->x, local->y});
}

int TextGraphic::FindLinkAtLocal(Vec2 localPoint)
{
    const Rect rect = GetRectTransform().GetRect();
    EnsureLayout(rect.Size());
    return _layout.LinkAt(localPoint - TopLeft(rect));
}

FontLibrary& TextGraphic::Library() const
{
    return Scenes().GetEngine().GetFonts();
}

void TextGraphic::EnsureParsed() const
{
    if (_isParseDirty)
    {
        RichTextParser::Parse(_text, _isRichText, _parsed);
        _isParseDirty = false;
    }
}

void TextGraphic::EnsureLayout(Vec2 rectSize) const
{
    FontLibrary& library = Library();
    if (!_isLayoutDirty && !_isParseDirty && library.Version() == _layoutFontVersion)
    {
        // Text set from the top and never fitted keeps its place when only the height of its
        // rectangle changes (a panel sized to its text), which saves laying a long text out
        // twice.
        const bool keepsPlace = rectSize.x == _layoutRectSize.x &&
                                _vertical == VerticalAlignment::Top && _shrinkFloor <= 0.0f;
        if (rectSize == _layoutRectSize || keepsPlace)
        {
            _layoutRectSize = rectSize;
            return;
        }
    }
    EnsureParsed();
    if (_shrinkFloor > 0.0f && rectSize.x > 0.0f && rectSize.y > 0.0f)
    {
        FitLayout(rectSize);
    }
    else
    {
        BuildLayoutAt(rectSize, _fontSize, _isWrapping);
        _isOverflowing = false;
    }
    _layoutRectSize = rectSize;
    _layoutFontVersion = library.Version();
    _isLayoutDirty = false;
    ++_layoutBuilds;
}

bool TextGraphic::BuildLayoutAt(Vec2 rectSize, float fontSize, bool wraps) const
{
    FontLibrary& library = Library();
    TextLayoutSettings settings;
    settings.fontSize = fontSize;
    settings.width = rectSize.x;
    settings.height = rectSize.y;
    settings.wraps = wraps;
    settings.horizontal = _horizontal;
    settings.vertical = _vertical;
    settings.lineSpacing = _lineSpacing;
    const FontGlyphSource source(library, library.Get(_fontName));
    _layout.Build(_parsed, source, settings);
    _fittedSize = fontSize;
    const Vec2 used = _layout.Size();
    return used.x <= rectSize.x + FIT_SLACK && used.y <= rectSize.y + FIT_SLACK;
}

void TextGraphic::FitLayout(Vec2 rectSize) const
{
    _isOverflowing = false;
    if (BuildLayoutAt(rectSize, _fontSize, _isWrapping))
    {
        return;
    }
    // The largest size that fits, searched between a size known to fit and one known not to;
    // a label that does not wrap first tries its own line down to the floor, then wraps.
    const float floor = std::min(_shrinkFloor, _fontSize);
    const auto largestFitting = [&](float low, float high, bool wraps)
    {
        for (int step = 0; step < FIT_STEPS; ++step)
        {
            const float middle = (low + high) * 0.5f;
            (BuildLayoutAt(rectSize, middle, wraps) ? low : high) = middle;
        }
        return low;
    };
    bool wraps = _isWrapping;
    if (!BuildLayoutAt(rectSize, floor, wraps) && !wraps)
    {
        wraps = true;
    }
    if (BuildLayoutAt(rectSize, floor, wraps))
    {
        const float size = largestFitting(floor, _fontSize, wraps);
        BuildLayoutAt(rectSize, size, wraps);
        return;
    }
    const float lastResort = floor * LAST_RESORT_SHARE;
    if (BuildLayoutAt(rectSize, lastResort, wraps))
    {
        const float size = largestFitting(lastResort, floor, wraps);
        BuildLayoutAt(rectSize, size, wraps);
        return;
    }
    _isOverflowing = true;
}

void TextGraphic::EnsureQuads(int rasterSize) const
{
    GlyphAtlas& atlas = Library().Atlas();
    if (rasterSize == _quadRasterSize && atlas.Version() == _quadAtlasVersion &&
        _layoutBuilds == _quadLayoutBuild)
    {
        return;
    }
    const float unitsPerPixel = _fittedSize / static_cast<float>(rasterSize);
    const Vec2 rectSize = _layoutRectSize;
    // A cache that fills up and starts over while the glyphs are fetched leaves the cells
    // fetched before it stale; one more pass fetches them again.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        const std::uint32_t version = atlas.Version();
        _quads.clear();
        for (const PlacedGlyph& glyph : _layout.Glyphs())
        {
            if (glyph.font == nullptr)
            {
                continue;
            }
            const GlyphCell cell = atlas.Find(*glyph.font, glyph.codePoint, rasterSize);
            if (!cell.HasInk())
            {
                continue;
            }
            const Rect box{glyph.pen.x + static_cast<float>(cell.left) * unitsPerPixel,
                           glyph.pen.y + static_cast<float>(cell.top - cell.height) * unitsPerPixel,
                           static_cast<float>(cell.width) * unitsPerPixel,
                           static_cast<float>(cell.height) * unitsPerPixel};
            // Text too long for its rectangle even at the smallest size keeps what fits.
            if (_isOverflowing &&
                (box.x < -FIT_SLACK || box.x + box.width > rectSize.x + FIT_SLACK ||
                 box.y < -rectSize.y - FIT_SLACK || box.y + box.height > FIT_SLACK))
            {
                continue;
            }
            _quads.push_back({cell, box, glyph.pen.y, glyph.element});
        }
        if (atlas.Version() == version)
        {
            break;
        }
    }
    _areQuadsInLineOrder = std::is_sorted(_quads.begin(), _quads.end(),
                                          [](const GlyphQuad& a, const GlyphQuad& b)
                                          { return a.baseline > b.baseline; });
    _quadRasterSize = rasterSize;
    _quadAtlasVersion = atlas.Version();
    _quadLayoutBuild = _layoutBuilds;
}

std::span<const TextGraphic::GlyphQuad>
TextGraphic::QuadsInView(const DrawList& list, const Affine& localToTarget, Vec2 origin) const
{
    const std::span<const GlyphQuad> all = _quads;
    const std::optional<Rect> visible = list.VisibleArea();
    if (!visible || !_areQuadsInLineOrder || all.empty())
    {
        return all;
    }
    // The visible area in the label's own space: the upright box around its corners there.
    const Affine targetToLocal = localToTarget.Inverse();
    float low = std::numeric_limits<float>::infinity();
    float high = -std::numeric_limits<float>::infinity();
    for (const Vec2 corner : {visible->Min(), visible->Max(), Vec2{visible->x, visible->Max().y},
                              Vec2{visible->Max().x, visible->y}})
    {
        const float y = targetToLocal.TransformPoint({corner.x, corner.y, 0.0f}).y - origin.y;
        low = std::min(low, y);
        high = std::max(high, y);
    }
    if (!std::isfinite(low) || !std::isfinite(high))
    {
        return all;
    }
    // A glyph reaches at most about an em above and below its baseline; two ems leave room
    // for tall marks and for italics.
    const float reach = 2.0f * _fittedSize;
    const auto first =
        std::partition_point(all.begin(), all.end(),
                             [&](const GlyphQuad& quad) { return quad.baseline > high + reach; });
    const auto end = std::partition_point(
        first, all.end(), [&](const GlyphQuad& quad) { return quad.baseline >= low - reach; });
    return all.subspan(static_cast<std::size_t>(first - all.begin()),
                       static_cast<std::size_t>(end - first));
}

Color TextGraphic::ColorOf(const TextElement& element, Color labelColor, float alpha) const
{
    Color color =
        element.hasColor ? element.color.WithAlpha(element.color.a * labelColor.a) : labelColor;
    color.a *= alpha;
    return color;
}

void TextGraphic::Populate(DrawList& list, const Rect& rect, const Affine& localToTarget,
                           float alpha) const
{
    const Color labelColor = GetColor();
    if (labelColor.a * alpha <= 0.0f || _fontSize <= 0.0f)
    {
        return;
    }
    EnsureLayout(rect.Size());
    const float fontSize = _fittedSize;
    const float pixelScale = PixelScale(localToTarget);
    const int rasterSize = QuantiseRasterSize(fontSize * pixelScale);
    if (rasterSize <= 0)
    {
        return;
    }
    EnsureQuads(rasterSize);

    GlyphAtlas& atlas = Library().Atlas();
    const Vec2 origin = TopLeft(rect);
    const auto& elements = _parsed.elements;
    // The white spot first: it makes the first page when there is none yet.
    const UvRect whiteUv = atlas.WhiteUv(0);
    const Texture* white = atlas.PageTexture(0);
    auto boxAt = [&origin](const Rect& box) {
        return Rect{box.x + origin.x, box.y + origin.y, box.width, box.height};
    };

    // Underlines at least a pixel thick, so they never vanish in small text.
    const float thickness =
        std::max(UNDERLINE_THICKNESS * fontSize, pixelScale > 0.0f ? 1.0f / pixelScale : 0.0f);
    for (const UnderlineSegment& segment : _layout.Underlines())
    {
        const TextElement& element = elements[segment.element];
        Color color =
            element.hasUnderlineColor
                ? element.underlineColor.WithAlpha(element.underlineColor.a * labelColor.a * alpha)
                : ColorOf(element, labelColor, alpha);
        const float y = segment.baseline - UNDERLINE_OFFSET * fontSize - thickness * 0.5f;
        list.AddQuad(
            white,
            DrawList::MapRect(localToTarget,
                              boxAt({segment.left, y, segment.right - segment.left, thickness})),
            whiteUv, color);
    }

    int page = -1;
    const Texture* pageTexture = nullptr;
    for (const GlyphQuad& quad : QuadsInView(list, localToTarget, origin))
    {
        if (quad.cell.page != page)
        {
            page = quad.cell.page;
            pageTexture = atlas.PageTexture(page);
        }
        const TextElement& element = elements[quad.element];
        const Rect box = boxAt(quad.box);
        DrawList::Corners corners;
        if (element.isItalic)
        {
            // Leaning about the baseline, so the letters stay on their line.
            const float baseline = quad.baseline + origin.y;
            auto map = [&](float x, float y)
            {
                const float lean = (y - baseline) * TextLayout::ITALIC_SLANT;
                const Vec3 p = localToTarget.TransformPoint({x + lean, y, 0.0f});
                return Vec2{p.x, p.y};
            };
            const float right = box.x + box.width;
            const float top = box.y + box.height;
            corners = {map(box.x, box.y), map(right, box.y), map(right, top), map(box.x, top)};
        }
        else
        {
            corners = DrawList::MapRect(localToTarget, box);
        }
        list.AddQuad(pageTexture, corners, atlas.Uv(quad.cell),
                     ColorOf(element, labelColor, alpha));
    }

    const FontLibrary& library = Library();
    for (const PlacedSprite& placed : _layout.Sprites())
    {
        const Sprite* sprite = library.InlineSprite(placed.sprite);
        const Texture* texture = sprite != nullptr ? sprite->GetTexture() : nullptr;
        Rect box = boxAt(placed.box);
        if (texture == nullptr)
        {
            const float inset = box.width * PLACEHOLDER_INSET;
            box = {box.x + inset, box.y + inset, box.width - 2 * inset, box.height - 2 * inset};
            Color color = ColorOf(elements[placed.element], labelColor, alpha);
            color.a *= PLACEHOLDER_ALPHA;
            list.AddQuad(white, DrawList::MapRect(localToTarget, box), whiteUv, color);
            continue;
        }
        // Icons keep their proportions inside the square, centred in it.
        const Vec2 size = sprite->Size();
        if (size.x > 0.0f && size.y > 0.0f && size.x != size.y)
        {
            const float scale = std::min(box.width / size.x, box.height / size.y);
            const Vec2 fitted = size * scale;
            box = {box.x + (box.width - fitted.x) * 0.5f, box.y + (box.height - fitted.y) * 0.5f,
                   fitted.x, fitted.y};
        }
        // Icons keep their own colours; only the label's fading reaches them.
        list.AddQuad(texture, DrawList::MapRect(localToTarget, box), sprite->Uv(),
                     Color::White().WithAlpha(labelColor.a * alpha));
    }
}

} // namespace engine
