#pragma once

namespace engine
{

// The size of the drawing surface in pixels, kept up to date by the backend (window resizes).
class Screen
{
public:
    int Width() const { return _width; }
    int Height() const { return _height; }
    void SetSize(int width, int height)
    {
        _width = width > 0 ? width : 0;
        _height = height > 0 ? height : 0;
    }

private:
    int _width = 1920;
    int _height = 1080;
};

} // namespace engine
