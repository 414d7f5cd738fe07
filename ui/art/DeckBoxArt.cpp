/*
 * Paints the faces of the deck box as sprite recipes. Recipe splits a name into a side and a
 * material, looks both up in small tables and returns a recipe whose callback runs Surface and
 * then Decorate. Surface covers the whole face with ground, texture and border, so Decorate has to
 * come second or its trim would be painted over. Nothing is drawn until the callback runs.
 */
#include "ui/art/DeckBoxArt.h"

#include "engine/assets/Painter.h"
#include "ui/art/ArtPalette.h"
#include "ui/art/Emblems.h"

#include <array>
#include <string>

namespace game
{
namespace
{

using engine::Color;
using engine::Painter;

enum class Material
{
    Wooden,
    Copper,
    Cardboard,
    Demonic,
};

enum class Side
{
    Bottom,
    Front,
    Left,
    Right,
    Lid,
};

// The three colours that tell one material from another: ground fills the face, trim colours the
// raised or bright parts, and detail colours the seams, rivets and handles.
struct Look
{
    Color ground;
    Color trim;
    Color detail;
};

Look LookOf(Material material)
{
    switch (material)
    {
    case Material::Wooden:
        return {ArtPalette::WOOD, ArtPalette::BRASS, ArtPalette::Shade(ArtPalette::WOOD, 0.6f)};
    case Material::Copper:
        return {Color{0.80f, 0.47f, 0.27f, 1.0f}, Color{0.45f, 0.72f, 0.62f, 1.0f},
                Color{0.52f, 0.28f, 0.15f, 1.0f}};
    case Material::Cardboard:
        return {Color{0.80f, 0.67f, 0.47f, 1.0f}, Color{0.93f, 0.89f, 0.78f, 1.0f},
                Color{0.62f, 0.50f, 0.33f, 1.0f}};
    case Material::Demonic:
        return {Color{0.35f, 0.06f, 0.09f, 1.0f}, Color{0.95f, 0.42f, 0.12f, 1.0f},
                Color{0.15f, 0.02f, 0.05f, 1.0f}};
    }
    return {};
}

// Works from the face's own size, so one routine serves the 256 x 160 front and the 96 x 160 ends
// alike. Each texture gathers its lines into one path and strokes them together.
void Surface(Painter& p, Material material, int width, int height)
{
    const Look look = LookOf(material);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    p.Rectangle(0, 0, w, h);
    p.FillLinear({0, 0}, {0, h}, ArtPalette::Tint(look.ground, 0.12f),
                 ArtPalette::Shade(look.ground, 0.8f));
    switch (material)
    {
    case Material::Wooden:
        // Planks with a little grain.
        for (float y = h / 4; y < h; y += h / 4)
        {
            p.MoveTo(0, y);
            p.LineTo(w, y);
        }
        // One stroke draws all the seams: at a height of 160 they lie at 40, 80 and 120, and the
        // grain below runs midway between them, at 20, 60, 100 and 140.
        p.Stroke(look.detail, 3);
        for (float y = h / 8; y < h; y += h / 4)
        {
            p.MoveTo(w * 0.1f, y);
            p.CurveTo(w * 0.35f, y - 4, w * 0.6f, y + 4, w * 0.9f, y);
        }
        p.Stroke(look.detail.WithAlpha(0.5f), 1.5f);
        break;
    case Material::Copper:
        // Riveted plates with a green patina along the seams.
        p.Rectangle(6, 6, w - 12, h - 12);
        p.Stroke(look.trim.WithAlpha(0.6f), 4);
        for (const float x : {14.0f, w - 14.0f})
        {
            for (const float y : {14.0f, h - 14.0f})
            {
                p.Circle(x, y, 5);
                p.Fill(look.detail, true);
                p.Stroke(ArtPalette::INK, 1.5f);
            }
        }
        break;
    case Material::Cardboard:
        // Corrugation and a strip of tape.
        for (float x = 8; x < w; x += 16)
        {
            p.MoveTo(x, 0);
            p.LineTo(x, h);
        }
        p.Stroke(look.detail.WithAlpha(0.25f), 2);
        p.Rectangle(w * 0.42f, 0, w * 0.16f, h);
        p.Fill(look.trim.WithAlpha(0.7f));
        break;
    case Material::Demonic:
        // Scorched hide with glowing veins.
        for (int i = 0; i < 3; ++i)
        {
            // The three veins start at a quarter, a half and three quarters of the height: 40, 80
            // and 120 on a face 160 high.
            const float y = h * (0.25f + 0.25f * i);
            p.MoveTo(0, y);
            p.CurveTo(w * 0.3f, y - h * 0.12f, w * 0.6f, y + h * 0.12f, w, y);
        }
        p.Stroke(look.trim.WithAlpha(0.55f), 2.5f);
        break;
    }
    // The border comes last so that it covers the ends of the texture lines. It is centred on the
    // picture's edge, so about 3 of its 6 units fall inside.
    p.Rectangle(0, 0, w, h);
    p.Stroke(ArtPalette::INK, 6);
}

// The bottom matches no branch and keeps its bare surface.
void Decorate(Painter& p, Material material, Side side, int width, int height)
{
    const Look look = LookOf(material);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    if (side == Side::Front)
    {
        // The clasp in the middle of the front, and a band of trim along its top.
        p.Rectangle(0, 0, w, 14);
        p.Fill(look.trim, true);
        p.Stroke(ArtPalette::INK, 3);
        p.RoundedRectangle(w / 2 - 20, 10, 40, 44, 8);
        p.Fill(look.trim, true);
        p.Stroke(ArtPalette::INK, 4);
        p.Circle(w / 2, 34, 6);
        p.Fill(ArtPalette::INK);
        if (material == Material::Demonic)
        {
            // On the 160 high front the skull is 72 high around 108.8, so it starts near 73, below
            // the clasp that ends at 54.
            Emblems::Draw(p, Emblem::Skull, {w / 2, h * 0.68f}, h * 0.45f, ArtPalette::BONE,
                          ArtPalette::INK);
        }
    }
    else if (side == Side::Lid)
    {
        p.RoundedRectangle(w * 0.1f, h * 0.2f, w * 0.8f, h * 0.6f, 10);
        p.Stroke(look.trim, 6);
        if (material == Material::Demonic)
        {
            for (const float x : {w * 0.2f, w * 0.8f})
            {
                p.MoveTo(x - 14, h * 0.5f);
                p.CurveTo(x - 10, h * 0.2f, x + 4, h * 0.1f, x + 16, h * 0.05f);
                p.CurveTo(x + 6, h * 0.25f, x + 6, h * 0.4f, x + 14, h * 0.5f);
                p.ClosePath();
                p.Fill(ArtPalette::BONE, true);
                p.Stroke(ArtPalette::INK, 3);
            }
        }
        else
        {
            Emblems::Draw(p, Emblem::Star, {w / 2, h / 2}, h * 0.45f, look.trim, ArtPalette::INK);
        }
    }
    else if (side == Side::Left || side == Side::Right)
    {
        // A carrying handle.
        p.RoundedRectangle(w * 0.25f, h * 0.4f, w * 0.5f, h * 0.16f, 6);
        p.Fill(look.detail, true);
        p.Stroke(ArtPalette::INK, 3);
    }
}

// The side's word as it stands in a recipe name, with the size of its picture in pixels.
struct Piece
{
    std::string_view side;
    Side value;
    int width;
    int height;
};

// Edges that meet have equal lengths: 256 is the box's width, 160 its height and 96 its depth.
// Changing one size means changing it in each piece that shares the edge.
constexpr std::array<Piece, 5> PIECES{{
    {"bottom", Side::Bottom, 256, 96},
    {"front", Side::Front, 256, 160},
    {"left", Side::Left, 96, 160},
    {"right", Side::Right, 96, 160},
    {"lid", Side::Lid, 256, 96},
}};

constexpr std::array<std::pair<std::string_view, Material>, 4> MATERIALS{{
    {"wooden", Material::Wooden},
    {"copper", Material::Copper},
    {"cardboard", Material::Cardboard},
    {"demonic", Material::Demonic},
}};

} // namespace

// Splits at the first underscore after the prefix: "box_front_copper" gives "front" and "copper".
// "box_lid" has no second underscore and gives none, and so does a word that is in neither table.
std::optional<engine::SpriteRecipe> DeckBoxArt::Recipe(std::string_view name)
{
    constexpr std::string_view PREFIX = "box_";
    if (!name.starts_with(PREFIX))
    {
        return std::nullopt;
    }
    const std::string_view rest = name.substr(PREFIX.size());
    const std::size_t split = rest.find('_');
    if (split == std::string_view::npos)
    {
        return std::nullopt;
    }
    const std::string_view sideName = rest.substr(0, split);
    const std::string_view materialName = rest.substr(split + 1);
    for (const Piece& piece : PIECES)
    {
        for (const auto& [text, material] : MATERIALS)
        {
            if (piece.side == sideName && text == materialName)
            {
                // The callback holds copies of the piece and the material and nothing of the name,
                // so it can run after Recipe has returned and the name's text is gone.
                return engine::SpriteRecipe{piece.width,
                                            piece.height,
                                            {0.5f, 0.5f},
                                            1.0f,
                                            [piece, material = material](Painter& p)
                                            {
                                                Surface(p, material, piece.width, piece.height);
                                                Decorate(p, material, piece.value, piece.width,
                                                         piece.height);
                                            }};
            }
        }
    }
    return std::nullopt;
}

} // namespace game
