/*
 * Writes screenshots through SDL: SaveClearedFramePng builds a plain surface and passes it to
 * SavePng, which makes the folder and writes the file, and failures come back as a FileStatus with
 * a message.
 */
#include "engine/backend/Png.h"

#include "engine/backend/Backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>

namespace engine::backend
{

FileStatus SavePng(SDL_Surface* surface, const std::string& path)
{
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A bare file name such as "shot.png" has no parent, so no folder is made for it.
    if (!parent.empty())
    {
        const FileStatus folder = Files::CreateDirectories(parent.string());
        if (!folder)
        {
            return folder;
        }
    }
    if (IMG_SavePNG(surface, path.c_str()) != 0)
    {
        return FileStatus::Failure("Cannot write the screenshot \"" + path +
                                   "\": " + SDL_GetError());
    }
    return FileStatus::Success();
}

FileStatus SaveClearedFramePng(int width, int height, const std::string& path)
{
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr)
    {
        return FileStatus::Failure("Cannot make a " + std::to_string(width) + "x" +
                                   std::to_string(height) + " screenshot: " + SDL_GetError());
    }
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGB(surface->format, CLEAR_COLOUR.r, CLEAR_COLOUR.g, CLEAR_COLOUR.b));
    // The status is kept until the surface is freed, so a failed write releases it too; SavePng
    // itself leaves the surface to its caller.
    FileStatus status = SavePng(surface, path);
    SDL_FreeSurface(surface);
    return status;
}

} // namespace engine::backend
