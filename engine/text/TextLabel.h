#pragma once

#include "engine/text/TextGraphic.h"

namespace engine
{

// A plain label: the kind screens use for fixed captions, titles and numbers. It draws like a
// rich label; the two kinds differ in the fonts a screen gives them, which the per-language
// font swap treats apart.
class TextLabel final : public TextGraphic
{
};

} // namespace engine
