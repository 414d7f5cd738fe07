#pragma once

union SDL_Event;
struct SDL_Renderer;
struct SDL_Window;

namespace engine
{

class Engine;

// Hands SDL's mouse, touch and text events to the engine's pointer and text input, in the
// engine's screen pixels (from the bottom-left corner of the drawn frame). Mouse events SDL
// makes up from touches are left out: the touches come as touches. While text input is on,
// Backspace erases, Return and keypad Enter submit, and Ctrl+V types the clipboard. Other
// events are ignored. Used by the SDL backend only.
void FeedSdlInputEvent(const SDL_Event& event, Engine& engine, SDL_Window* window,
                       SDL_Renderer* renderer);

// Turns SDL's text input (and the on-screen keyboard where there is one) on or off to match
// the engine's: on while an input field has the focus.
void SyncSdlTextInput(Engine& engine);

} // namespace engine
