#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine
{

// Text typed this frame, for the input field that has the focus. The backend feeds it while
// it is active: typed text (UTF-8, already composed by the platform's input method), erasing
// the character before the caret, and submitting (Return). Tests feed it the same way. The
// frame loop calls BeginFrame before polling events.
class TextInput
{
public:
    void BeginFrame() { _edits.clear(); }

    // An input field turns text input on while it has the focus; the backend then opens the
    // platform's text input (and an on-screen keyboard where there is one).
    bool IsActive() const { return _isActive; }
    void Start() { _isActive = true; }
    void Stop() { _isActive = false; }

    // Line breaks, other control characters and malformed UTF-8 are dropped: the fields are
    // one line of printable text.
    void Type(std::string_view utf8);
    void Erase();
    void Submit();
    bool HasEdits() const { return !_edits.empty(); }

    // Applies this frame's edits to text in the order they came, keeping it to at most
    // characterLimit characters (code points; 0 for no limit). Returns whether a submit came;
    // edits after it are left for nobody, since submitting ends the editing.
    bool ApplyTo(std::string& text, std::size_t characterLimit) const;

private:
    // Typed text with '\b' for an erase and '\r' for a submit; Type keeps both out of the text.
    std::string _edits;
    bool _isActive = false;
};

// The number of code points in well-formed UTF-8 text.
std::size_t CountCharacters(std::string_view utf8);

} // namespace engine
