#pragma once

#include "engine/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace engine
{

// How a new frame differs from the one on the window.
struct FrameChange
{
    enum class Kind
    {
        // It would draw the same pixels: nothing needs drawing.
        None,
        // Only what lies inside area differs.
        Area,
        // Everything is drawn again.
        Whole,
    };
    Kind kind = Kind::Whole;
    // In screen pixels, origin bottom-left; only meaningful for Area.
    Rect area;
};

// Whole pixels of a target, counted from its bottom-left corner.
struct PixelArea
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    friend bool operator==(const PixelArea&, const PixelArea&) = default;
};

// Every whole pixel an area touches, within a target of the given size; empty when the area
// lies wholly outside it. A changed area is redrawn and shown by these pixels, so a frame never
// shows a pixel it did not draw.
PixelArea CoveredPixels(const Rect& area, int targetWidth, int targetHeight);

// What the window shows: the draw list last put on it, kept so that a backend can tell what a
// new frame changes. A scene at rest builds the same list every frame, and drawing it again
// costs a software renderer a whole frame of work for nothing; a scene where one figure moves
// needs only that figure's corner of the screen drawn again.
//
// Two lists draw the same when their passes, clips and quads agree (colours as the bytes they
// are drawn with) and every texture they read is the same one at the same version.
class ShownFrame
{
public:
    // How far, in target pixels, a corner may drift from where it was drawn before the frame
    // counts as changed. Slow movements (a figure breathing at a pixel a second) then redraw a
    // few times a second instead of every frame, in steps nobody sees; anything faster still
    // draws every frame.
    static constexpr float POSITION_TOLERANCE = 0.25f;
    // Pixels added around a changed quad: filtering reaches a little past its edges.
    static constexpr float AREA_MARGIN = 2.0f;

    // What list changes against the frame recorded last. Whole before anything is recorded,
    // after Forget(), and whenever the lists differ in their make-up (another pass, batch,
    // texture or clip, another number of quads) or in a pass drawn into a texture.
    FrameChange Compare(const DrawList& list) const;
    bool Matches(const DrawList& list) const
    {
        return Compare(list).kind == FrameChange::Kind::None;
    }
    // The list as drawn: whole, or, for an area, only what lies in the area was drawn again and
    // every quad outside it is still shown as it was.
    void Record(const DrawList& list, const FrameChange& change);
    void Record(const DrawList& list) { Record(list, FrameChange{}); }
    // The window's content is lost or stale (shown again, resized): the next frame draws.
    void Forget();

private:
    struct Batch
    {
        std::uint64_t texture = 0;
        std::uint32_t version = 0;
        bool isTextured = false;
        std::uint32_t vertexCount = 0;
        bool isClipped = false;
        Rect clip;
        friend bool operator==(const Batch&, const Batch&) = default;
    };
    struct Pass
    {
        std::uint64_t target = 0;
        bool isScreen = true;
        int width = 0;
        int height = 0;
        bool clears = false;
        std::uint32_t clearColor = 0;
        std::uint32_t batchCount = 0;
        friend bool operator==(const Pass&, const Pass&) = default;
    };
    struct Vertex
    {
        Vec2 position;
        Vec2 uv;
        std::uint32_t color = 0;
        friend bool operator==(const Vertex&, const Vertex&) = default;
    };

    // Whether a corner lies where it was drawn, within the tolerance, and looks the same.
    static bool DrawsAlike(const Vertex& a, const Vertex& b);
    static Pass PassOf(const DrawPass& pass);
    static Batch BatchOf(const DrawBatch& batch);
    static Vertex VertexOf(const DrawVertex& vertex);

    static constexpr std::uint32_t TAKEN = UINT32_MAX;

    bool _isRecorded = false;
    // The drifted quads of the last comparison, kept to spare an allocation a frame.
    mutable std::vector<std::uint32_t> _drifted;
    std::vector<Pass> _passes;
    std::vector<Batch> _batches;
    std::vector<Vertex> _vertices;
};

// A colour as the four bytes a backend draws it with.
std::uint32_t PackColourBytes(Color color);

} // namespace engine
