#pragma once

#include "engine/Handle.h"
#include "text/StaticText.h"
#include "ui/modes/ExplorerChoice.h"
#include "ui/modes/ModeDialog.h"

#include <array>
#include <cstddef>

namespace engine
{
class Image;
class SceneManager;
class SceneObject;
class TextLabel;
class Toggle;
} // namespace engine

namespace game
{

// Eight switches of help for an explorer run, opened on the player's last explorer choice. Up
// and down move the highlight between the switches, left turns the highlighted one off and right
// on, and a confirm key takes OK: hero selection opens carrying the explorer modifier.
class ExplorerDialog final : public ModeDialog, public StaticTextOwner
{
public:
    // Its title; the switches' labels carry their numbers and are written on each opening.
    std::vector<StaticTextField> StaticTextFields() override;
    static constexpr const char* DEBOUNCE_KEY = "ExplorerDialog";

    static ExplorerDialog* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    ExplorerDialog& Show();
    void Continue();

    const ExplorerChoice& Choice() const { return _choice; }
    engine::Toggle* SwitchOf(ExplorerChoice::Switch which) const;
    engine::TextLabel* LabelOf(ExplorerChoice::Switch which) const;
    ExplorerChoice::Switch Highlighted() const { return _highlighted; }

    void OnKeyPress(engine::KeyCode keyCode) override;

private:
    void Highlight(ExplorerChoice::Switch which);

    engine::Handle<engine::TextLabel> _title;
    std::array<engine::Handle<engine::Image>, ExplorerChoice::SWITCH_COUNT> _rows;
    std::array<engine::Handle<engine::TextLabel>, ExplorerChoice::SWITCH_COUNT> _labels;
    std::array<engine::Handle<engine::Toggle>, ExplorerChoice::SWITCH_COUNT> _toggles;
    ExplorerChoice _choice;
    ExplorerChoice::Switch _highlighted = ExplorerChoice::ExtraAttack;
};

} // namespace game
