#pragma once

namespace engine
{
class SceneManager;
}

namespace game
{

class KeywordHelper;

// The keyword panel's object as the game draws it: a dark card hung on the right edge of the
// interface, with a fixed number of rows, each a gold title in the title face over its
// explanation in the text face. Every label swaps its font for the active language's when it
// first starts.
class KeywordHelperLook
{
public:
    // The panel never shows more explanations than it has rows.
    static constexpr int ROW_COUNT = 6;
    static constexpr float WIDTH = 560.0f;
    static constexpr float PADDING = 28.0f;
    static constexpr float ROW_SPACING = 22.0f;
    static constexpr float TITLE_SIZE = 40.0f;
    static constexpr float DESCRIPTION_SIZE = 30.0f;
    // Between a title and its explanation.
    static constexpr float TITLE_GAP = 6.0f;

    // A new panel in the active scene, inactive and hidden off the edge; the rows hold no text.
    static KeywordHelper& Build(engine::SceneManager& scenes);
};

} // namespace game
