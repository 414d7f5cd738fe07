#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/ui/InputField.h"
#include "profile/PlayerName.h"
#include "text/StaticText.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

class OkCancelBottomBar;
class ShadeView;

// The dialog in which the player types the name shown beside their daily-challenge scores.
class EnterNameDialog final : public engine::Component, public StackableUi, public StaticTextOwner
{
public:
    // Its title and the words under it.
    std::vector<StaticTextField> StaticTextFields() override;
    static constexpr std::size_t MAX_NAME_LENGTH = PlayerName::MAX_LENGTH;

    static EnterNameDialog* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    EnterNameDialog& Show();
    // Stores the typed name (made safe, see CleanName) in the profile, writes it, tells the
    // listeners and closes.
    void Confirm();
    // The name as stored (PlayerName::Clean): control and invisible format characters dropped,
    // blanks trimmed at both ends, at most MAX_NAME_LENGTH whole UTF-8 characters.
    static std::string CleanName(std::string_view typed);

    engine::Event<EnterNameDialog&, const std::string&>& Confirmed() { return _confirmed; }
    engine::InputField* NameInput() const { return _nameInput.Get(); }

    void OnDismiss() override;
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

private:
    engine::Handle<ShadeView> _shade;
    engine::Handle<OkCancelBottomBar> _bar;
    engine::Handle<engine::TextLabel> _title;
    engine::Handle<engine::TextLabel> _description;
    engine::Handle<engine::InputField> _nameInput;
    engine::Event<EnterNameDialog&, const std::string&> _confirmed;
};

} // namespace game
