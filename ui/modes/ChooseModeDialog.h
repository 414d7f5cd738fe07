#pragma once

#include "engine/Handle.h"
#include "text/StaticText.h"
#include "ui/modes/ModeDialog.h"

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

// How the next run is played: three cards, standard, mutation and explorer. The standard card
// begins an ordinary run; the other two open their dialogs on top. The arrow keys move the
// highlight between the cards (standard to begin with) and a confirm key takes the highlighted
// one; cancel brings the menu back.
class ChooseModeDialog final : public ModeDialog, public StaticTextOwner
{
public:
    // Its title and each card's name and description.
    std::vector<StaticTextField> StaticTextFields() override;
    enum class Card : std::size_t
    {
        Standard,
        Mutation,
        Explorer,
    };
    static constexpr std::size_t CARD_COUNT = 3;
    static constexpr float HOVER_SCALE = 1.1f;
    static constexpr const char* DEBOUNCE_KEY = "ChooseModeDialog";

    // The chooser, built or taken back from the pool; none without its template.
    static ChooseModeDialog* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    // backToMenu runs when the player cancels.
    ChooseModeDialog& Show(std::function<void()> backToMenu);
    void GoStandard();
    void GoCustom();
    void GoExplorer();
    void Go(Card card);

    engine::SceneObject* CardOf(Card card) const;
    Card Highlighted() const { return _highlighted; }

    // It pops itself when cancelled.
    bool PopAutomaticallyOnDismiss() override { return false; }
    void OnKeyPress(engine::KeyCode keyCode) override;

private:
    void Highlight(Card card);
    void Cancel();

    engine::Handle<engine::TextLabel> _title;
    std::array<engine::Handle<engine::SceneObject>, CARD_COUNT> _cards;
    std::array<engine::Handle<engine::TextLabel>, CARD_COUNT> _names;
    std::array<engine::Handle<engine::TextLabel>, CARD_COUNT> _descriptions;
    std::function<void()> _backToMenu;
    Card _highlighted = Card::Standard;
};

} // namespace game
