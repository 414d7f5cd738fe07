#pragma once

#include "engine/Files.h"

#include <string>

struct SDL_Surface;

namespace engine::backend
{

// Writes an SDL surface as a PNG file, creating the file's folder first.
FileStatus SavePng(SDL_Surface* surface, const std::string& path);

// Writes a PNG of the given size filled with one colour (a frame with nothing drawn on it).
FileStatus SaveClearedFramePng(int width, int height, const std::string& path);

} // namespace engine::backend
