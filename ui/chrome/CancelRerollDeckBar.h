#pragma once

#include "engine/Handle.h"
#include "ui/chrome/UiSpaceBottomBar.h"

#include <functional>

namespace engine
{
class Button;
class SceneManager;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

// The shop's three-button bar: cancel, reroll with its price in gems, and the deck. The price
// is the one at the moment the bar is shown. Its slides ignore the game's time scale.
class CancelRerollDeckBar final : public UiSpaceBottomBar
{
public:
    static constexpr const char* TEMPLATE = "cancel-reroll-deck-bar";

    // None, with the error logged, when the template cannot give a bar.
    static CancelRerollDeckBar* Create(std::function<void()> cancelAction,
                                       std::function<void()> deckAction,
                                       std::function<void()> rerollAction);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    CancelRerollDeckBar& Show() override;

    engine::Button* CancelButton() const;
    engine::Button* RerollButton() const;
    engine::Button* DeckButton() const;
    engine::TextGraphic* GemCostText() const;

private:
    void Wire(engine::Button* button, std::function<void()> action);

    engine::Handle<engine::Button> _cancelButton;
    engine::Handle<engine::Button> _rerollButton;
    engine::Handle<engine::Button> _deckButton;
    engine::Handle<engine::TextGraphic> _gemCostText;
};

} // namespace game
