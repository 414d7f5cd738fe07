#pragma once

#include "engine/Keyboard.h"

#include <cstdint>
#include <span>

namespace engine::backend
{

// One row of the table from SDL key codes (SDL_Keycode values) to the engine's keys.
struct SdlKeyMapping
{
    std::int32_t sdlKey;
    KeyCode key;
};

// Every SDL key the engine knows, one row per engine key.
std::span<const SdlKeyMapping> SdlKeyTable();

// The engine key for an SDL key code; KeyCode::None for keys the engine does not know.
KeyCode TranslateSdlKey(std::int32_t sdlKey);

} // namespace engine::backend
