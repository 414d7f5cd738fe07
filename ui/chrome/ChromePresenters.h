#pragma once

namespace game
{

// Puts the drawing versions of the chrome's presentation interfaces in place of the headless
// ones: toasts, the spider, flying sprites and cards, combat text and the title banner. The
// game's start-up calls it once; headless runs and tests keep the silent defaults unless they
// install these.
struct ChromePresenters
{
    static void Install();
};

} // namespace game
