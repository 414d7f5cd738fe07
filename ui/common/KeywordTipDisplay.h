#pragma once

namespace engine
{
class SceneObject;
}

namespace game
{

struct KeywordInfo;

// Where a linked text shows the explanation of the link under the pointer: the tile tooltip.
// The tooltip installs itself once it exists; until then, and whenever nothing is installed,
// the explanation shows as the one row of the keyword panel, hidden again when its time is
// up. The owner is the linked text that asks, so that one text leaving does not hide what
// another has just shown.
class KeywordTipDisplay
{
public:
    virtual ~KeywordTipDisplay() = default;

    // Shows the pair for the seconds given; showing again renews the time.
    virtual void Show(const KeywordInfo& tip, double seconds, engine::SceneObject& owner) = 0;
    virtual void Dismiss(engine::SceneObject& owner) = 0;

    static KeywordTipDisplay& Current();
    // Null goes back to the keyword panel. The display must outlive its installation.
    static void Install(KeywordTipDisplay* display);

protected:
    KeywordTipDisplay() = default;
};

} // namespace game
