#pragma once

#include "engine/Event.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

#include <cstddef>
#include <string>

namespace engine
{

class TextInput;

// A one-line text field. A press on it (or ActivateInputField) gives it the focus: the engine's
// text input is turned on and each frame's typing goes into the text, until Return submits or a
// press elsewhere takes the focus away. OnValueChanged hears each change of the text (once a
// frame at most while typing); OnSubmit hears Return; OnEndEdit hears the end of every edit,
// submitted or not. Showing the text is left to a label that follows OnValueChanged.
class InputField final : public Selectable, public ISelectHandler, public IDeselectHandler
{
public:
    const std::string& Text() const { return _text; }
    // Cut to the character limit; listeners hear it when it differs.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // In characters (code points); 0 for none.
    std::size_t CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(std::size_t limit);

    Event<const std::string&>& OnValueChanged() { return _onValueChanged; }
    Event<const std::string&>& OnSubmit() { return _onSubmit; }
    Event<const std::string&>& OnEndEdit() { return _onEndEdit; }

    bool IsFocused() const { return _isFocused; }
    // Takes the focus, as a press on the field would.
    void ActivateInputField();
    // Gives the focus up (OnEndEdit hears it).
    void DeactivateInputField();

    void OnSelect() override;
    void OnDeselect() override;

protected:
    void OnUpdate() override;
    void OnDisable() override;

private:
    TextInput& GetTextInput() const;
    void EndEdit();
    void Limit(std::string& text) const;

    std::string _text;
    std::size_t _characterLimit = 0;
    bool _isFocused = false;
    Event<const std::string&> _onValueChanged;
    Event<const std::string&> _onSubmit;
    Event<const std::string&> _onEndEdit;
};

} // namespace engine
