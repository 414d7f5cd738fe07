#pragma once

#include "text/Languages.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace game
{

struct TextClass;

// Overwrites the catalogue's texts with those of a language, once per process at start-up, on
// the main thread and before any screen reads a text. Each text class has one file,
// "strings/<language id>/<class name>" under the read-only game data folder, holding a JSON
// object of key to text. A key the file lacks keeps its English; a key that names no text of the
// class is ignored.
class Localizer
{
public:
    // The most a language file is read with; the longest shipped one is about 50 KB.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 20;

    // Points the narrator's voice lines at the Chinese recordings. The sound table installs it;
    // until then loading Simplified Chinese changes texts only.
    using VoiceLineSwitch = std::function<void()>;
    static void SetChineseVoiceLineSwitch(VoiceLineSwitch voiceLineSwitch);

    // Loads every class's file for the language from dataFolder ("<dataFolder>/strings/<id>/
    // <class>"). A missing file is a warning and leaves its class as it was. A file that is not a
    // JSON object of texts is logged as an error and skipped as a whole, and loading goes on
    // with the next class: one broken translation must not leave the others unloaded.
    static void ApplyLocalization(const Languages::Language& language,
                                  const std::string& dataFolder);

    // Applies the content of one language file to one class: all of it, or nothing when it is
    // malformed (not JSON, not an object, or a value that is neither a text nor null; a null
    // value keeps the text as it was). origin names the file in the error. Returns whether the
    // file was applied.
    static bool ApplyClassText(const TextClass& textClass, std::string_view json,
                               std::string_view origin);

    // Whether saved is the text that some language (English built in, or any language's file
    // in the folder the last ApplyLocalization read) gives a key whose text in the language
    // loaded now is current: a text written down in one language and read back in another.
    // Empty texts never match.
    static bool IsTextOfTheSameKey(std::string_view saved, std::string_view current);
};

} // namespace game
