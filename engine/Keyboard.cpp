#include "engine/Keyboard.h"

namespace engine
{

const char* KeyName(KeyCode key)
{
    static constexpr const char* NAMES[] = {
        "None",        "UpArrow", "DownArrow", "LeftArrow",  "RightArrow", "Space",   "Return",
        "KeypadEnter", "Escape",  "Backspace", "Tab",        "Delete",     "Alpha0",  "Alpha1",
        "Alpha2",      "Alpha3",  "Alpha4",    "Alpha5",     "Alpha6",     "Alpha7",  "Alpha8",
        "Alpha9",      "Keypad0", "Keypad1",   "Keypad2",    "Keypad3",    "Keypad4", "Keypad5",
        "Keypad6",     "Keypad7", "Keypad8",   "Keypad9",    "A",          "B",       "C",
        "D",           "E",       "F",         "G",          "H",          "I",       "J",
        "K",           "L",       "M",         "N",          "O",          "P",       "Q",
        "R",           "S",       "T",         "U",          "V",          "W",       "X",
        "Y",           "Z",       "F1",        "F2",         "F3",         "F4",      "F5",
        "F6",          "F7",      "F8",        "F9",         "F10",        "F11",     "F12",
        "BackQuote",   "Minus",   "Period",    "RightShift",
    };
    static_assert(sizeof(NAMES) / sizeof(NAMES[0]) == static_cast<std::size_t>(KeyCode::Count));
    const auto index = static_cast<std::size_t>(key);
    return index < static_cast<std::size_t>(KeyCode::Count) ? NAMES[index] : "Unknown";
}

} // namespace engine
