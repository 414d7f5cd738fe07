/*
 * Keeps the field's text and ties its focus to the event system's selection: being selected starts
 * text input, and losing the selection ends the edit. While focused, OnUpdate applies the frame's
 * typing through SetText, so typed and assigned text share one limit and one change check.
 */
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextInput.h"

namespace engine
{

// The cut comes before the comparison: with a limit of 3 and "abc" stored, setting "abcd" raises
// nothing.
void InputField::SetText(std::string text)
{
    Limit(text);
    if (text == _text)
    {
        return;
    }
    _text = std::move(text);
    _onValueChanged.Raise(_text);
}

void InputField::SetTextWithoutNotify(std::string text)
{
    Limit(text);
    _text = std::move(text);
}

void InputField::SetCharacterLimit(std::size_t limit)
{
    _characterLimit = limit;
    SetText(_text);
}

void InputField::ActivateInputField()
{
    if (IsActiveAndEnabled() && IsInteractable())
    {
        Scenes().GetEngine().GetEventSystem().SetSelected(&Object());
    }
}

void InputField::DeactivateInputField()
{
    EventSystem& events = Scenes().GetEngine().GetEventSystem();
    if (events.Selected() == &Object())
    {
        events.SetSelected(nullptr);
    }
    // Does nothing if OnDeselect has already ended the edit. It is needed when the field wasn't
    // the selected object or was passed over as disabled.
    EndEdit();
}

void InputField::OnSelect()
{
    if (_isFocused || !IsInteractable())
    {
        return;
    }
    _isFocused = true;
    GetTextInput().Start();
}

void InputField::OnDeselect()
{
    EndEdit();
}

void InputField::OnUpdate()
{
    if (!_isFocused)
    {
        return;
    }
    TextInput& input = GetTextInput();
    if (!input.HasEdits())
    {
        return;
    }
    // Edited as a copy, so that SetText can still see a difference from _text and raise the
    // change.
    std::string edited = _text;
    const bool isSubmitted = input.ApplyTo(edited, _characterLimit);
    SetText(std::move(edited));
    if (isSubmitted)
    {
        _onSubmit.Raise(_text);
        DeactivateInputField();
    }
}

void InputField::OnDisable()
{
    DeactivateInputField();
}

TextInput& InputField::GetTextInput() const
{
    return Scenes().GetEngine().GetTextInput();
}

void InputField::EndEdit()
{
    if (!_isFocused)
    {
        return;
    }
    // Cleared before listeners run, so one that deactivates the field again doesn't raise a second
    // end.
    _isFocused = false;
    GetTextInput().Stop();
    _onEndEdit.Raise(_text);
}

void InputField::Limit(std::string& text) const
{
    if (_characterLimit == 0 || CountCharacters(text) <= _characterLimit)
    {
        return;
    }
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and aren't counted. With a limit
        // of 2, "aéb" is cut at byte 3, where the third character starts, so no character is
        // split.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 &&
            characters++ == _characterLimit)
        {
            text.resize(at);
            return;
        }
    }
}

} // namespace engine
