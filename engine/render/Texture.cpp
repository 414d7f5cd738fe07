#include "engine/render/Texture.h"

#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>

namespace engine
{
namespace
{

std::atomic<std::uint64_t> g_nextTextureId{1};

std::uint8_t ToByte(float channel)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

void Texture::Validate(int width, int height, std::size_t bytes)
{
    if (width <= 0 || height <= 0)
    {
        throw std::invalid_argument("A texture needs a positive size, not " +
                                    std::to_string(width) + " x " + std::to_string(height));
    }
    const std::size_t expected =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BYTES_PER_PIXEL;
    if (bytes != expected)
    {
        throw std::invalid_argument("A " + std::to_string(width) + " x " + std::to_string(height) +
                                    " texture needs " + std::to_string(expected) +
                                    " bytes of pixels, not " + std::to_string(bytes));
    }
}

std::unique_ptr<Texture> Texture::FromPixels(int width, int height,
                                             std::vector<std::uint8_t> pixels, std::string name)
{
    Validate(width, height, pixels.size());
    return std::make_unique<Texture>(Key{}, width, height, std::move(pixels), false,
                                     std::move(name));
}

std::unique_ptr<Texture> Texture::Solid(int width, int height, Color color, std::string name)
{
    if (width <= 0 || height <= 0)
    {
        Validate(width, height, 0);
    }
    const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                  ToByte(color.a)};
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(height) * BYTES_PER_PIXEL);
    for (std::size_t i = 0; i < pixels.size(); ++i)
    {
        pixels[i] = rgba[i % 4];
    }
    return FromPixels(width, height, std::move(pixels), std::move(name));
}

std::unique_ptr<Texture> Texture::Painted(int width, int height, PixelPainter paint,
                                          std::string name)
{
    if (width <= 0 || height <= 0)
    {
        Validate(width, height, 0);
    }
    auto texture = std::make_unique<Texture>(Key{}, width, height, std::vector<std::uint8_t>{},
                                             false, std::move(name));
    texture->_paint = std::move(paint);
    return texture;
}

std::span<const std::uint8_t> Texture::Pixels() const
{
    if (_pixels.empty() && _paint)
    {
        std::vector<std::uint8_t> painted;
        try
        {
            painted = _paint();
            Validate(_width, _height, painted.size());
        }
        catch (const std::exception& error)
        {
            // Shown see-through rather than not at all, and reported once.
            Log::Error("Cannot paint texture '" + _name + "': " + error.what());
            painted.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) *
                               BYTES_PER_PIXEL,
                           0);
        }
        _pixels = std::move(painted);
    }
    return _pixels;
}

void Texture::Repaint(int width, int height)
{
    if (!_paint)
    {
        Log::Error("Cannot repaint texture '" + _name + "': its pixels were given, not painted");
        return;
    }
    if (width <= 0 || height <= 0)
    {
        Validate(width, height, 0);
    }
    _width = width;
    _height = height;
    _pixels.clear();
    ++_version;
}

void Texture::ReleasePixels() const
{
    if (_paint)
    {
        _pixels.clear();
        _pixels.shrink_to_fit();
    }
}

std::unique_ptr<Texture> Texture::RenderTarget(int width, int height, std::string name)
{
    if (width <= 0 || height <= 0)
    {
        Validate(width, height, 0);
    }
    return std::make_unique<Texture>(Key{}, width, height, std::vector<std::uint8_t>{}, true,
                                     std::move(name));
}

Texture::Texture(Key, int width, int height, std::vector<std::uint8_t> pixels, bool isRenderTarget,
                 std::string name)
    : _id(g_nextTextureId.fetch_add(1)), _width(width), _height(height),
      _isRenderTarget(isRenderTarget), _pixels(std::move(pixels)), _name(std::move(name))
{
}

Color Texture::PixelAt(int x, int y) const
{
    if (_isRenderTarget || x < 0 || y < 0 || x >= _width || y >= _height)
    {
        return Color::Clear();
    }
    const auto pixels = Pixels();
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + x) * BYTES_PER_PIXEL;
    return {pixels[at] / 255.0f, pixels[at + 1] / 255.0f, pixels[at + 2] / 255.0f,
            pixels[at + 3] / 255.0f};
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> pixels)
{
    if (_isRenderTarget)
    {
        Log::Error("Cannot set the pixels of render target '" + _name + "'");
        return;
    }
    Validate(width, height, pixels.size());
    _width = width;
    _height = height;
    _pixels = std::move(pixels);
    // Pixels given are the picture from now on; painting them again would lose them.
    _paint = nullptr;
    ++_version;
}

} // namespace engine
