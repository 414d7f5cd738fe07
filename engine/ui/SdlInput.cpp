/*
 * Translates SDL events into calls on the engine's pointer and text input, and brings SDL's own
 * text input state into line with the engine's. Mouse and finger positions arrive in different
 * units, so each has its own conversion to frame pixels with y turned to point up. Typed
 * characters arrive as text events, while key events serve only for editing keys and pasting; both
 * are dropped unless text input is active. SyncSdlTextInput is separate from the event path and
 * has to be called for focus changes to reach SDL.
 */
#include "engine/ui/SdlInput.h"

#include "engine/Engine.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/TextInput.h"

#include <SDL.h>

namespace engine
{
namespace
{

// SDL reports the mouse in window points, which differ from the frame's pixels on screens with
// high pixel density.
Vec2 MouseToScreen(int x, int y, SDL_Window* window, SDL_Renderer* renderer)
{
    int windowWidth = 0;
    int windowHeight = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // Without a renderer, or when its size cannot be read, window points are taken as pixels and
    // the scale becomes 1.
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight) != 0)
    {
        pixelWidth = windowWidth;
        pixelHeight = windowHeight;
    }
    // A window of 800 by 600 points drawn at 1600 by 1200 pixels has a scale of 2, so the mouse at
    // (100, 150) becomes (200, 1200 - 300 = 900). A zero window size, which would divide by zero,
    // gives a scale of 1.
    const float scaleX = windowWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1.0f;
    const float scaleY = windowHeight > 0 ? static_cast<float>(pixelHeight) / windowHeight : 1.0f;
    return {static_cast<float>(x) * scaleX,
            static_cast<float>(pixelHeight) - static_cast<float>(y) * scaleY};
}

// SDL gives finger positions as fractions of the window from its top-left corner, so the frame's
// size alone converts them: (0.25, 0.25) on 1600 by 1200 pixels becomes (400, 900).
Vec2 FingerToScreen(float x, float y, SDL_Window* window, SDL_Renderer* renderer)
{
    int width = 0;
    int height = 0;
    if (renderer == nullptr || SDL_GetRendererOutputSize(renderer, &width, &height) != 0)
    {
        SDL_GetWindowSize(window, &width, &height);
    }
    return {x * static_cast<float>(width), (1.0f - y) * static_cast<float>(height)};
}

// Keeping the low 31 bits makes the result zero or more, so it cannot equal the mouse's id. The
// same finger gets the same number on down, motion and up, which ties the three calls together.
int FingerId(SDL_FingerID id)
{
    // Finger ids are 64-bit; the engine's pointer ids are ints, and the mouse takes -1.
    return static_cast<int>(static_cast<Uint64>(id) & 0x7FFFFFFF);
}

void FeedTextKey(const SDL_KeyboardEvent& key, TextInput& text)
{
    switch (key.keysym.sym)
    {
    case SDLK_BACKSPACE:
        // Held down, it keeps erasing, so repeats count.
        text.Erase();
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        // Holding the key sends repeats; only the first press submits.
        if (key.repeat == 0)
        {
            text.Submit();
        }
        break;
    case SDLK_v:
        if ((key.keysym.mod & KMOD_CTRL) != 0 && SDL_HasClipboardText())
        {
            char* pasted = SDL_GetClipboardText();
            if (pasted != nullptr)
            {
                text.Type(pasted);
                // SDL hands over the clipboard string to its caller, who must release it with
                // SDL_free once it has been typed.
                SDL_free(pasted);
            }
        }
        break;
    default:
        break;
    }
}

} // namespace

void FeedSdlInputEvent(const SDL_Event& event, Engine& engine, SDL_Window* window,
                       SDL_Renderer* renderer)
{
    Pointer& pointer = engine.GetPointer();
    TextInput& text = engine.GetTextInput();
    switch (event.type)
    {
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
        {
            pointer.MoveMouse(MouseToScreen(event.motion.x, event.motion.y, window, renderer));
        }
        break;
    case SDL_MOUSEWHEEL:
        if (event.wheel.which != SDL_TOUCH_MOUSEID)
        {
            // With a flipped wheel SDL reports both axes with opposite signs; multiplying by -1
            // restores the usual meaning, y up and x right.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            pointer.ScrollMouse({flip * static_cast<float>(event.wheel.x),
                                 flip * static_cast<float>(event.wheel.y)});
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        {
            // The pointer is moved first so the press or release happens at the button event's own
            // position, even if no motion event came before it.
            pointer.MoveMouse(MouseToScreen(event.button.x, event.button.y, window, renderer));
            if (event.type == SDL_MOUSEBUTTONDOWN)
            {
                pointer.PressMouse();
            }
            else
            {
                pointer.ReleaseMouse();
            }
        }
        break;
    case SDL_FINGERDOWN:
        pointer.BeginTouch(FingerId(event.tfinger.fingerId),
                           FingerToScreen(event.tfinger.x, event.tfinger.y, window, renderer));
        break;
    case SDL_FINGERMOTION:
        pointer.MoveTouch(FingerId(event.tfinger.fingerId),
                          FingerToScreen(event.tfinger.x, event.tfinger.y, window, renderer));
        break;
    case SDL_FINGERUP:
        pointer.EndTouch(FingerId(event.tfinger.fingerId),
                         FingerToScreen(event.tfinger.x, event.tfinger.y, window, renderer));
        break;
    case SDL_TEXTINPUT:
        if (text.IsActive())
        {
            text.Type(event.text.text);
        }
        break;
    case SDL_KEYDOWN:
        if (text.IsActive())
        {
            FeedTextKey(event.key, text);
        }
        break;
    default:
        break;
    }
}

void SyncSdlTextInput(Engine& engine)
{
    // SDL is asked for its actual state instead of keeping a copy here, and is called only on a
    // difference, so calling this repeatedly is harmless.
    const bool wanted = engine.GetTextInput().IsActive();
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE))
    {
        if (wanted)
        {
            SDL_StartTextInput();
        }
        else
        {
            SDL_StopTextInput();
        }
    }
}

} // namespace engine
