#pragma once

#include "engine/text/TextGraphic.h"

namespace engine
{

// A rich-text label: the kind that shows the game's marked-up texts (icons, coloured keywords,
// links whose explanations the player can call up). It draws like a plain label; the two kinds
// differ in the fonts a screen gives them, which the per-language font swap treats apart.
class RichTextLabel final : public TextGraphic
{
};

} // namespace engine
