/*
 * Drives text labels through a headless engine one frame at a time and checks what they lay out
 * and what quads reach the render system. A test changes a label, calls Step, and then reads the
 * layout or the quads; the frame read is the last one stepped, so a change shows nothing before
 * the next Step. Screen positions taken from those quads are fed back to the label to test link
 * hits. Label and canvas come from a fixture built anew for each test, so font registrations and
 * cached glyphs do not carry over from one test to another.
 */
#include "engine/text/TextGraphic.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/RectMask.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/FontQuery.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using engine::Color;
using engine::Rect;
using engine::Vec2;

// Tests compare this name with the family of the font that was actually used, so a substitute
// picked by the system would fail them.
constexpr const char* LATIN = "DejaVu Sans";

// Four vertices of the draw list folded into one record. The texture is a borrowed pointer, kept
// to compare identity.
struct DrawnQuad
{
    const engine::Texture* texture = nullptr;
    Rect bounds;
    Color color;
    engine::UvRect uv;

    Vec2 Centre() const { return bounds.Center(); }
};

// A headless engine with a 1920 x 1080 screen and a screen-space canvas at that reference
// size, so canvas units are screen pixels. The label's rectangle is 600 x 200 with its
// bottom-left corner at (100, 500).
class TextGraphicTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Canvas units match pixels only while the screen has this size.
        // RasterisesForThePixelsItCovers halves it on purpose.
        engine.GetScreen().SetSize(1920, 1080);
        canvasObject = &engine.Scenes().CreateObject("Canvas");
        canvas = &canvasObject->AddComponent<engine::Canvas>();
        // The rectangle spans x 100 to 700 and y 500 to 700, with y growing upward. The bounds
        // checked in the tests come from these numbers.
        label = &AddLabel<engine::RichTextLabel>(*canvasObject, {100, 500, 600, 200});
        Step();
    }

    // Takes the rectangle in the parent's units, measured from the parent's bottom-left corner.
    // Font and size are set here for every label, so a test that needs another size must set it
    // after this call.
    template <class Label> Label& AddLabel(engine::SceneObject& parent, Rect rect)
    {
        auto& object = engine.Scenes().CreateObject("Label", parent);
        auto& added = object.AddComponent<Label>();
        added.SetFont(LATIN);
        added.SetFontSize(40.0f);
        auto& transform = added.GetRectTransform();
        // With both anchors and the pivot on the parent's bottom-left corner, the size delta is
        // the size itself and the anchored position is the label's own bottom-left corner.
        transform.SetAnchors({0, 0}, {0, 0});
        transform.SetPivot({0, 0});
        transform.SetSizeDelta(rect.Size());
        transform.SetAnchoredPosition(rect.Min());
        return added;
    }

    void Step() { engine.Step(1.0 / 60.0); }

    // The frame's quads, in drawing order, with their bounds in screen pixels.
    std::vector<DrawnQuad> Quads()
    {
        std::vector<DrawnQuad> quads;
        const engine::DrawList& frame = engine.GetRenderSystem().Frame();
        const auto vertices = frame.Vertices();
        for (const engine::DrawBatch& batch : frame.Batches())
        {
            // Four vertices make a quad, so a batch's vertex count must be a multiple of four. A
            // batch with first vertex 8 and count 8 gives the quads starting at 8 and 12.
            for (std::uint32_t v = batch.firstVertex; v < batch.firstVertex + batch.vertexCount;
                 v += 4)
            {
                DrawnQuad quad;
                quad.texture = batch.texture.Get();
                // Starting from the first corner and widening over the other three gives the right
                // bounds whatever order the corners are stored in.
                float left = vertices[v].position.x, right = left;
                float bottom = vertices[v].position.y, top = bottom;
                for (int corner = 1; corner < 4; ++corner)
                {
                    const Vec2 p = vertices[v + corner].position;
                    left = std::min(left, p.x);
                    right = std::max(right, p.x);
                    bottom = std::min(bottom, p.y);
                    top = std::max(top, p.y);
                }
                quad.bounds = Rect::FromMinMax({left, bottom}, {right, top});
                // One corner speaks for the whole quad, so a colour that varied across the corners
                // would not be noticed.
                quad.color = vertices[v].color;
                // Unlike the bounds, this depends on the corner order: vertices 0 and 2 are taken
                // as opposite corners.
                quad.uv = {vertices[v].uv.x, vertices[v + 2].uv.y, vertices[v + 2].uv.x,
                           vertices[v].uv.y};
                quads.push_back(quad);
            }
        }
        return quads;
    }

    engine::FontLibrary& Fonts() { return engine.GetFonts(); }

    engine::Engine engine;
    // These three point at objects that live in the engine's scenes, so the fixture must not
    // delete them.
    engine::SceneObject* canvasObject = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RichTextLabel* label = nullptr;
};

// Measures the growth of the label's layout counter over each change. A missed rebuild would leave
// stale text on screen, and a needless one would cost time on frames where only colour or place
// changed.
TEST_F(TextGraphicTest, LaysOutAgainOnlyWhenSomethingItDependsOnChanged)
{
    label->SetText("A <color=red>text</color> to keep");
    Step();
    struct Case
    {
        const char* name;
        std::function<void()> change;
        bool laysOutAgain;
    };
    // The order matters, because the cases run on one label and each starts from what the last one
    // left. Mapping "DejaVu Serif" anew affects the label only because AnotherFont has already
    // switched it to that name, and the new width still counts with wrapping off because the text
    // is centred by then.
    const Case cases[] = {
        {"NothingChanged", [] {}, false},
        {"TheSameTextAgain", [&] { label->SetText("A <color=red>text</color> to keep"); }, false},
        {"AnotherColour",
         [&] {
             label->SetColor({0.5f, 0.5f, 1.0f, 0.5f});
         },
         false},
        {"AMove",
         [&] {
             label->GetRectTransform().SetAnchoredPosition({300, 100});
         },
         false},
        {"AnotherText", [&] { label->SetText("Another text"); }, true},
        {"AnotherSize", [&] { label->SetFontSize(30.0f); }, true},
        {"AnotherFont", [&] { label->SetFont("DejaVu Serif"); }, true},
        {"AnotherAlignment",
         [&] {
             label->SetAlignment(engine::HorizontalAlignment::Center,
                                 engine::VerticalAlignment::Middle);
         },
         true},
        {"NoWrapping", [&] { label->SetWrapping(false); }, true},
        {"AnotherWidth",
         [&] {
             label->GetRectTransform().SetSizeDelta({500, 200});
         },
         true},
        {"TheFontNameMappedAnew", [&] { Fonts().Register("DejaVu Serif", LATIN); }, true},
        {"MarkupTurnedOff", [&] { label->SetRichText(false); }, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto before = label->LayoutBuilds();
        c.change();
        Step();
        // The second frame changes nothing, so it must add nothing. A label that laid out on every
        // frame would count 2 here and not 1.
        Step();
        EXPECT_EQ(label->LayoutBuilds() - before, c.laysOutAgain ? 1u : 0u);
    }
}

TEST_F(TextGraphicTest, DrawsEachLetterFromTheGlyphCacheInItsColour)
{
    label->SetText("a<color=#FF0000>b</color> c");
    // Half alpha on the label shows that a tag replaces the colour but not the fading: opaque red
    // from the tag comes out as {1, 0, 0, 0.5}.
    label->SetColor({1, 1, 1, 0.5f});
    Step();
    const auto quads = Quads();
    // Four characters are laid out, but the blank draws no quad.
    ASSERT_EQ(quads.size(), 3u);
    const engine::Texture* page = Fonts().Atlas().PageTexture(0);
    for (const DrawnQuad& quad : quads)
    {
        EXPECT_EQ(quad.texture, page);
    }
    // The label's colour for plain letters; the tag's, faded with the label, for the others.
    EXPECT_EQ(quads[0].color, (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(quads[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(quads[2].color, (Color{1, 1, 1, 0.5f}));
    // Left to right along the top of the rectangle.
    EXPECT_LT(quads[0].bounds.x, quads[1].bounds.x);
    EXPECT_LT(quads[1].bounds.x, quads[2].bounds.x);
    // The first letter may start up to 10 pixels in from the left edge at 100, and it must lie
    // between the top edge at 700 and 60 pixels below it, which is where a first line of size 40
    // belongs.
    EXPECT_GE(quads[0].bounds.x, 100.0f);
    EXPECT_LT(quads[0].bounds.x, 110.0f);
    EXPECT_LE(quads[0].bounds.y + quads[0].bounds.height, 700.0f);
    EXPECT_GT(quads[0].bounds.y, 640.0f);
}

TEST_F(TextGraphicTest, InlineSpritesComeFromTheSheetOrShowAPlaceholder)
{
    auto iconTexture = engine::Texture::Solid(16, 16, {0, 0, 1, 1}, "icon");
    auto icon = engine::Sprite::FromTexture(*iconTexture, "coin");
    // Both sprites lack an image at first. Later 8 gets one and 1 does not, so the same text
    // covers both outcomes.
    label->SetText("<sprite=8><u>x</u><sprite=1>");
    Step();
    auto quads = Quads();
    // The underline, the letter, and two placeholder boxes from the glyph page's white.
    ASSERT_EQ(quads.size(), 4u);
    for (const DrawnQuad& quad : quads)
    {
        EXPECT_EQ(quad.texture, Fonts().Atlas().PageTexture(0));
    }

    // The text is left alone here: giving the library a source of sprites must show on the next
    // frame by itself. Index 1 yields null and keeps its placeholder, so the count stays at four.
    Fonts().SetInlineSprites([&](int index) { return index == 8 ? icon.get() : nullptr; });
    Step();
    quads = Quads();
    ASSERT_EQ(quads.size(), 4u);
    const auto iconQuad =
        std::find_if(quads.begin(), quads.end(),
                     [&](const DrawnQuad& quad) { return quad.texture == iconTexture.get(); });
    // Must stop the test on failure, since the iterator is dereferenced next.
    ASSERT_NE(iconQuad, quads.end());
    EXPECT_EQ(iconQuad->color, Color::White());
    // An em square at the start of the line.
    EXPECT_NEAR(iconQuad->bounds.width, 40.0f, 0.01f);
    EXPECT_NEAR(iconQuad->bounds.x, 100.0f, 0.01f);
    // The callback refers to locals of this test, which are destroyed before the fixture's engine,
    // so it is taken out while they still exist.
    Fonts().SetInlineSprites(nullptr);
}

// Uses the drawn letters as targets, so the points follow the font's real metrics and no pixel
// positions are written down.
TEST_F(TextGraphicTest, FindsTheLinkUnderAScreenPoint)
{
    label->SetText("go <link=\"poison\">poison</link> now");
    Step();
    const auto quads = Quads();
    // g o | p o i s o n | n o w
    ASSERT_EQ(quads.size(), 11u);
    struct Probe
    {
        const char* name;
        Vec2 point;
        int link;
    };
    // The expected value is an index into Links(), or -1 for no link. The last probe keeps an x
    // inside the link but drops to y 400, below the rectangle's bottom at 500, so that height is
    // tested apart from x.
    const Probe probes[] = {
        {"FirstLetterOfTheLink", quads[2].Centre(), 0},
        {"LastLetterOfTheLink", quads[7].Centre(), 0},
        {"BeforeTheLink", quads[1].Centre(), -1},
        {"AfterTheLink", quads[8].Centre(), -1},
        {"BelowTheLine", {quads[4].Centre().x, 400.0f}, -1},
    };
    for (const Probe& probe : probes)
    {
        SCOPED_TRACE(probe.name);
        EXPECT_EQ(label->FindLinkAt(probe.point, nullptr), probe.link);
    }
    ASSERT_EQ(label->Links().size(), 1u);
    EXPECT_EQ(label->Links()[0].id, "poison");
}

TEST_F(TextGraphicTest, FindsTheLinkOfTextInTheWorldThroughTheCamera)
{
    // The fixture's label must add no quads, because the letters below are found by their index in
    // the frame.
    label->SetText({});
    auto& cameraObject = engine.Scenes().CreateObject("Camera");
    // The camera shares x and y with the canvas and stands 10 units in front of it. Being away
    // from the origin, both positions have to enter into the conversion for the hits to come out
    // right.
    cameraObject.GetTransform().SetPosition({50, 20, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(5.0f);
    auto& worldObject = engine.Scenes().CreateObject("World canvas");
    auto& worldCanvas = worldObject.AddComponent<engine::Canvas>();
    worldCanvas.SetRenderMode(engine::RenderMode::WorldSpace);
    worldCanvas.GetRectTransform().SetSizeDelta({10, 4});
    worldObject.GetTransform().SetPosition({50, 20, 0});
    auto& worldLabel = AddLabel<engine::TextLabel>(worldObject, {0, 0, 10, 4});
    // AddLabel's size of 40 would be ten times the height of this canvas, which is 4 world units
    // tall.
    worldLabel.SetFontSize(0.5f);
    worldLabel.SetText("a <link=\"card:Tombstone\">Tombstone</link>");
    Step();
    const auto quads = Quads();
    // Quad 0 is the plain "a" and quads 1 to 9 spell the link, so quad 3 is its "m".
    ASSERT_EQ(quads.size(), 10u);
    EXPECT_EQ(worldLabel.FindLinkAt(quads[3].Centre(), &camera), 0);
    EXPECT_EQ(worldLabel.FindLinkAt(quads[0].Centre(), &camera), -1);
    // Without the camera the screen point means something else entirely.
    EXPECT_EQ(worldLabel.FindLinkAt(quads[3].Centre(), nullptr), -1);
}

TEST_F(TextGraphicTest, WrapsRealTextInsideTheRectangle)
{
    label->GetRectTransform().SetSizeDelta({300, 400});
    label->SetText("Whenever a burned enemy slides down on the board, they take 1 damage");
    Step();
    EXPECT_GE(label->Layout().Lines().size(), 3u);
    for (const DrawnQuad& quad : Quads())
    {
        // The rectangle now runs from x 100 to 400, and one pixel of slack is allowed on either
        // side.
        EXPECT_GE(quad.bounds.x, 99.0f);
        EXPECT_LE(quad.bounds.x + quad.bounds.width, 401.0f);
    }
}

TEST_F(TextGraphicTest, RasterisesForThePixelsItCovers)
{
    label->SetText("H");
    Step();
    // The checked access throws when nothing was drawn, which fails the test where plain indexing
    // would read past the end.
    const float full = Quads().at(0).bounds.height;
    // Half the canvas's reference size, so the label covers half as many pixels each way although
    // its own font size is unchanged.
    engine.GetScreen().SetSize(960, 540);
    Step();
    const float half = Quads().at(0).bounds.height;
    // Glyph images have whole-pixel sizes, so the ratio is seldom exactly a half: heights of 29
    // and 15 would give 0.517.
    EXPECT_NEAR(half / full, 0.5f, 0.06f);
    // Each size is its own glyph in the cache, so the small one is not a blurred copy.
    EXPECT_EQ(Fonts().Atlas().CachedGlyphCount(), 2u);
}

TEST_F(TextGraphicTest, DrawsCharactersItsFontLacksFromAnotherFont)
{
    // Fallback needs an installed font with this character, which depends on the machine, so the
    // test is skipped without one.
    if (!engine::FontQuery::MatchCovering(U'\u6F22', LATIN, ""))
    {
        GTEST_SKIP() << "No installed font has ideographs";
    }
    label->SetText("a\u6F22");
    Step();
    const auto glyphs = label->Layout().Glyphs();
    ASSERT_EQ(glyphs.size(), 2u);
    // Every glyph carries the font it came from, so one line can mix families. The first letter
    // must stay in the requested font even though its neighbour cannot.
    EXPECT_EQ(glyphs[0].font->Family(), LATIN);
    EXPECT_NE(glyphs[1].font->Family(), LATIN);
    EXPECT_TRUE(glyphs[1].font->HasGlyph(U'\u6F22'));
    EXPECT_EQ(Quads().size(), 2u);
}

TEST_F(TextGraphicTest, NamedFontsFollowTheirMapping)
{
    Fonts().Register("body", LATIN);
    label->SetFont("body");
    label->SetText("x");
    Step();
    EXPECT_EQ(label->Layout().Glyphs()[0].font->Family(), LATIN);
    // The label is not touched again: it holds the name "body", and the new mapping must reach it
    // on the next frame.
    Fonts().Register("body", "DejaVu Serif");
    Step();
    EXPECT_EQ(label->Layout().Glyphs()[0].font->Family(), "DejaVu Serif");
}

// A label with a floor never draws outside its rectangle: it shrinks, then wraps, and only text
// that cannot fit at any readable size loses the glyphs that fall outside.
TEST_F(TextGraphicTest, AFittedLabelShrinksThenWrapsAndNeverDrawsOutsideItsRectangle)
{
    const std::string sentence = "Whenever a burned enemy slides down on the board";
    std::string flood;
    // Forty copies of 49 characters make 1960. A box 200 high has room for about 8 lines at size
    // 24, which would need some 245 characters in each 600-wide line, so the floor cannot hold.
    for (int copy = 0; copy < 40; ++copy)
    {
        flood += sentence + " ";
    }
    struct Case
    {
        const char* name;
        std::string text;
        bool wraps;
        Rect box;
        // What the fitted size must be: the label's own, below it but at the floor or above,
        // or below the floor.
        enum
        {
            Own,
            Shrunk,
            BelowFloor,
        } size;
        // Whether the result has more than one line, as distinct from whether wrapping is on: the
        // narrow box starts with wrapping off and still ends up wrapped.
        bool wrapsToFit;
    };
    const Case cases[] = {
        {"short text keeps its size", "Slash", true, {100, 500, 600, 200}, Case::Own, false},
        {"a long name on one line shrinks",
         sentence,
         false,
         {100, 500, 900, 60},
         Case::Shrunk,
         false},
        {"a long name in a narrow box wraps at the floor",
         sentence,
         false,
         {100, 500, 250, 200},
         Case::Shrunk,
         true},
        {"a wrapped text too tall shrinks",
         sentence + " " + sentence,
         true,
         {100, 500, 500, 120},
         Case::Shrunk,
         true},
        {"a flood goes below the floor", flood, true, {100, 500, 600, 200}, Case::BelowFloor, true},
    };
    constexpr float FLOOR = 24.0f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        label->SetShrinkFloor(FLOOR);
        label->SetWrapping(c.wraps);
        label->SetText(c.text);
        // Only the size is applied. The position stays where SetUp put it, so each box must keep
        // its corner at (100, 500) for the bounds below to be right.
        label->GetRectTransform().SetSizeDelta(c.box.Size());
        Step();
        const float size = label->FittedFontSize();
        switch (c.size)
        {
        case Case::Own:
            EXPECT_EQ(size, 40.0f);
            break;
        case Case::Shrunk:
            EXPECT_LT(size, 40.0f);
            EXPECT_GE(size, FLOOR);
            break;
        case Case::BelowFloor:
            EXPECT_LT(size, FLOOR);
            break;
        }
        EXPECT_EQ(label->Layout().Lines().size() > 1, c.wrapsToFit);
        const std::vector<DrawnQuad> quads = Quads();
        // Without this, a label that dropped all its glyphs would pass the loop below.
        EXPECT_FALSE(quads.empty());
        for (const DrawnQuad& quad : quads)
        {
            EXPECT_GE(quad.bounds.x, c.box.x - 1.0f);
            EXPECT_LE(quad.bounds.x + quad.bounds.width, c.box.x + c.box.width + 1.0f);
            EXPECT_GE(quad.bounds.y, c.box.y - 1.0f);
            EXPECT_LE(quad.bounds.y + quad.bounds.height, c.box.y + c.box.height + 1.0f);
        }
    }
    // Without a floor the label keeps its size and lets the text run out, as labels that size
    // their rectangle to the text need.
    label->SetShrinkFloor(0.0f);
    // The flood is still set from the last case, in a 600 x 200 box, so at size 40 it has to run
    // out at the bottom.
    Step();
    EXPECT_EQ(label->FittedFontSize(), 40.0f);
    EXPECT_GT(label->Layout().Size().y, 200.0f);
}

// A long text in a masked view (a scrolling panel) draws only the lines in the view: exactly the
// glyphs that show there when the whole text is drawn, scrolled or not, and scrolling lays
// nothing out again.
TEST_F(TextGraphicTest, ALongTextInAMaskedViewDrawsOnlyTheLinesInView)
{
    const Rect view{100, 100, 600, 300};
    auto& viewport = engine.Scenes().CreateObject("Viewport", *canvasObject);
    auto& viewRect = viewport.AddComponent<engine::RectTransform>();
    viewRect.SetAnchors({0, 0}, {0, 0});
    viewRect.SetPivot({0, 0});
    viewRect.SetSizeDelta(view.Size());
    viewRect.SetAnchoredPosition(view.Min());
    auto& mask = viewport.AddComponent<engine::RectMask>();
    constexpr float TEXT_HEIGHT = 60000.0f;
    // The label's bottom lies at 300 - 60000 = -59700 in the viewport, which brings its top level
    // with the viewport's top. Adding to that y scrolls the text upward.
    auto& notes =
        AddLabel<engine::TextLabel>(viewport, {0, view.height - TEXT_HEIGHT, 600, TEXT_HEIGHT});
    notes.SetRichText(false);
    notes.SetFontSize(24.0f);
    std::string text;
    for (int line = 1; line <= 2000; ++line)
    {
        text += "Line " + std::to_string(line) + " of the notes\n";
    }
    notes.SetText(text);
    // Keeps the full bounds of each quad that touches the view, uncut, so a glyph crossing the
    // edge compares equal with and without the mask.
    const auto inView = [&view](const std::vector<DrawnQuad>& quads)
    {
        std::vector<Rect> shown;
        for (const DrawnQuad& quad : quads)
        {
            if (!Rect::Intersect(quad.bounds, view).IsEmpty())
            {
                shown.push_back(quad.bounds);
            }
        }
        return shown;
    };
    // Compares floats exactly and in drawing order, which works because both frames draw one
    // layout at one position.
    const auto same = [](const std::vector<Rect>& a, const std::vector<Rect>& b)
    {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                  [](const Rect& x, const Rect& y) {
                                                      return x.x == y.x && x.y == y.y &&
                                                             x.width == y.width &&
                                                             x.height == y.height;
                                                  });
    };
    // The whole text is about 56,000 units tall.
    for (const float scrolled : {0.0f, 31000.0f, 55000.0f})
    {
        SCOPED_TRACE(scrolled);
        notes.GetRectTransform().SetAnchoredPosition({0, view.height - TEXT_HEIGHT + scrolled});
        mask.SetEnabled(false);
        Step();
        const std::vector<DrawnQuad> whole = Quads();
        // Read after the unmasked frame, so that turning the mask on can be shown to cull without
        // building the layout.
        const std::uint64_t layouts = notes.LayoutBuilds();
        mask.SetEnabled(true);
        Step();
        const std::vector<DrawnQuad> masked = Quads();
        // Two empty lists would compare equal, so the position must really have text in view.
        ASSERT_FALSE(inView(whole).empty());
        EXPECT_TRUE(same(inView(masked), inView(whole)));
        // Of 2000 lines, the dozen in view and a line or two either side; the screen, without
        // the mask, culls the same way.
        EXPECT_LT(masked.size(), notes.Layout().Glyphs().size() / 50);
        // At about 28 units a line the view shows some 11 lines and the screen some 39. The limits
        // of a 50th and a 20th of the glyphs equal about 40 and 100 lines.
        EXPECT_LT(whole.size(), notes.Layout().Glyphs().size() / 20);
        EXPECT_EQ(notes.LayoutBuilds(), layouts);
    }
}

} // namespace
