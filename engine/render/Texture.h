#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine
{

// An image the renderer draws from: RGBA pixels, 8 bits a channel with straight (not
// premultiplied) alpha, rows from the top; or a render target that a camera draws into, whose
// pixels live only in the backend. Whoever makes a texture owns it (an asset pack, a test);
// sprites and backends keep a Handle, so a texture that goes away just stops being drawn.
class Texture final : public Tracked
{
public:
    static constexpr int BYTES_PER_PIXEL = 4;

    // Only the factories below can make the key.
    class Key
    {
        friend class Texture;
        Key() = default;
    };

    // Throws std::invalid_argument unless the size is positive and the buffer holds exactly
    // width * height * 4 bytes.
    static std::unique_ptr<Texture>
    FromPixels(int width, int height, std::vector<std::uint8_t> pixels, std::string name = {});
    // Every pixel the same colour: plain panels, shades and tests.
    static std::unique_ptr<Texture> Solid(int width, int height, Color color,
                                          std::string name = {});
    // Pixels made by code, painted only when something first reads them (a backend that draws
    // the texture, a hit test), so that art nobody shows costs no memory. paint must return
    // width * height * 4 bytes, the same ones every time: after a backend has its own copy, the
    // texture may let its pixels go (ReleasePixels) and paint them again when read. Throws
    // std::invalid_argument unless the size is positive.
    using PixelPainter = std::function<std::vector<std::uint8_t>()>;
    static std::unique_ptr<Texture> Painted(int width, int height, PixelPainter paint,
                                            std::string name = {});
    // Throws std::invalid_argument unless the size is positive.
    static std::unique_ptr<Texture> RenderTarget(int width, int height, std::string name = {});

    Texture(Key, int width, int height, std::vector<std::uint8_t> pixels, bool isRenderTarget,
            std::string name);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::string& Name() const { return _name; }
    bool IsRenderTarget() const { return _isRenderTarget; }
    // Empty for a render target. Paints a painted texture's pixels when they are not there.
    std::span<const std::uint8_t> Pixels() const;
    // Whether the pixels are held now (a painted texture's may not be).
    bool HasPixels() const { return _isRenderTarget || !_pixels.empty(); }
    // A painted texture whose painter now paints another picture, maybe of another size: the
    // pixels are painted again when next read and backends upload them again. Refused (and
    // logged) for any other texture. Throws std::invalid_argument unless the size is positive.
    void Repaint(int width, int height);
    // Lets a painted texture's pixels go, to be painted again when next read; does nothing
    // for any other texture, whose pixels cannot be made again.
    void ReleasePixels() const;
    // The colour of one pixel (x from the left, y from the top); transparent outside the image
    // and for a render target.
    Color PixelAt(int x, int y) const;

    // Replaces the image under the same rules as FromPixels; backends upload it again. Refused
    // (and logged) for a render target.
    void SetPixels(int width, int height, std::vector<std::uint8_t> pixels);

    // Unique in the process and never reused, so a backend can key its copies by it.
    std::uint64_t Id() const { return _id; }
    // Moves on whenever the pixels change.
    std::uint32_t Version() const { return _version; }

private:
    static void Validate(int width, int height, std::size_t bytes);

    std::uint64_t _id;
    std::uint32_t _version = 0;
    int _width;
    int _height;
    bool _isRenderTarget;
    // Painted textures paint these when they are read; reading is not a change to the picture.
    mutable std::vector<std::uint8_t> _pixels;
    PixelPainter _paint;
    std::string _name;
};

} // namespace engine
