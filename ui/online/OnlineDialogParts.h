#pragma once

#include "engine/Math.h"
#include "engine/text/TextLabel.h"

namespace engine
{
class Button;
class Image;
class InputField;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

// The pieces the online dialogs are built from: a slate panel, labels, sign buttons and a code
// field, in the palette of the rest of the interface.
struct OnlineDialogParts
{
    static engine::Image& AddPanel(engine::SceneObject& root, engine::Vec2 size,
                                   engine::Vec2 position = {});
    static engine::TextLabel&
    AddLabel(engine::SceneManager& scenes, engine::SceneObject& parent, const char* name,
             engine::Vec2 size, engine::Vec2 position, float fontSize, engine::Color color,
             engine::HorizontalAlignment align = engine::HorizontalAlignment::Center);
    // A small square button showing a sign ("<", ">").
    static engine::Button& AddSignButton(engine::SceneManager& scenes, engine::SceneObject& parent,
                                         const char* name, const char* sign, engine::Vec2 position);
    // A one-line field on a dark well; its label shows what is typed.
    static engine::InputField& AddCodeField(engine::SceneManager& scenes,
                                            engine::SceneObject& parent, const char* name,
                                            engine::Vec2 size, engine::Vec2 position);
    // Puts a dialog on the game scene's interface canvas, at the position from its middle, at
    // full size, on top.
    static void ShowOnCanvas(engine::SceneObject& dialog, engine::Vec3 position = {});
};

} // namespace game
