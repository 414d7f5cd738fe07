#pragma once

#include "engine/Math.h"

#include <string>
#include <string_view>

namespace engine
{
class Button;
class Image;
class RectTransform;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

// The shapes the front-end screens are drawn with: flat panels in the game's palette, labels
// that shrink their font until their text fits their box, and text buttons.
struct FrontendLook
{
    static engine::Image& AddPanel(engine::SceneManager& scenes, engine::SceneObject& parent,
                                   std::string_view name, engine::Vec2 size, engine::Vec2 position,
                                   engine::Color color);
    // A centred label of one box; the text is set (and fitted) by FitText.
    static engine::TextLabel& AddLabel(engine::SceneManager& scenes, engine::SceneObject& parent,
                                       std::string_view name, engine::Vec2 size,
                                       engine::Vec2 position, float fontSize, engine::Color color);
    // A panel that takes clicks with a label on it (the label is the button object's child).
    static engine::Button& AddTextButton(engine::SceneManager& scenes, engine::SceneObject& parent,
                                         std::string_view name, engine::Vec2 size,
                                         engine::Vec2 position, float fontSize);
    static engine::TextLabel* LabelOf(const engine::Button& button);
    // The object's rectangle, added when it has none.
    static engine::RectTransform& RectOf(engine::SceneObject& object);

    // Sets the text, then lowers the font size (down to a third of the size asked for) until
    // the laid-out text fits inside the label's box.
    static void FitText(engine::TextLabel& label, std::string_view text, float fontSize);
    // Fits the text a label already holds (its fixed words, just filled from the catalogue),
    // upper-cased first when the screen shows them so; a missing label is passed over.
    static void Refit(engine::TextLabel* label, float fontSize, bool upperCase = false);
    // Whether the label's laid-out text lies inside its box.
    static bool Fits(engine::TextLabel& label);
    // A text written over lines for a narrow box, set on one line for a wide one: each line
    // break becomes a blank, or nothing between ideographs or kana, which take no blanks.
    static std::string OneLine(std::string_view text);
};

} // namespace game
