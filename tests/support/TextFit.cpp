#include "tests/support/TextFit.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextGraphic.h"
#include "engine/text/TextLayout.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "text/Colorizer.h"
#include "text/FontResources.h"
#include "text/L10NFontSwapper.h"
#include "text/Languages.h"
#include "text/Localizer.h"
#include "text/StringResource.h"
#include "text/TextCase.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace game::testing
{

bool UseLanguageTextsAndFonts(engine::Engine& engine, const std::string& id)
{
    const Languages::Language* language = Languages::LanguageById(id);
    if (language == nullptr)
    {
        return false;
    }
    Localizer::ApplyLocalization(*language, NINECELL_SOURCE_ASSETS);
    FontResources::Install(engine.GetFonts(), id);
    // Labels made from here on take the language's fonts as the game's do: the swap reads the
    // profile's language.
    if (Storage::HasInstance() && Storage::Instance().ActiveSave != nullptr)
    {
        Storage::Instance().ActiveSave->Language = id;
    }
    L10NFontSwapper::Reset();
    L10NFontSwapper::SwapOnEveryLabel();
    return true;
}

std::vector<std::string> OverflowingLabels(const std::vector<engine::TextGraphic*>& labels)
{
    std::vector<std::string> overflowing;
    for (engine::TextGraphic* label : labels)
    {
        if (label == nullptr || label->Text().empty() || !label->Object().IsActiveInHierarchy())
        {
            continue;
        }
        const engine::Vec2 box = label->GetRectTransform().SizeDelta();
        const engine::Vec2 used = label->Layout().Size();
        // Half a pixel of rounding either way.
        if (used.x > box.x + 0.5f || used.y > box.y + 0.5f)
        {
            const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
            overflowing.push_back(label->Object().Name() + " (" + whole(used.x) + " x " +
                                  whole(used.y) + " in " + whole(box.x) + " x " + whole(box.y) +
                                  "): " + label->Text());
        }
    }
    return overflowing;
}

std::vector<std::string> OverflowingSetLabels(engine::SceneObject& root)
{
    std::vector<std::string> overflowing;
    for (engine::TextGraphic* label : LabelsUnder(root))
    {
        if (label->Text().empty() || !label->Object().IsActiveInHierarchy())
        {
            continue;
        }
        const auto box = label->GetRectTransform().GetRect();
        const engine::Vec2 used = label->Layout().Size();
        const float hanging = label->FontSize() * 0.6f;
        if (used.x > box.width + hanging || used.y > box.height + 0.5f)
        {
            const auto whole = [](float value) { return std::to_string(static_cast<int>(value)); };
            overflowing.push_back(label->Object().Name() + " (" + whole(used.x) + " x " +
                                  whole(used.y) + " in " + whole(box.width) + " x " +
                                  whole(box.height) + "): " + label->Text());
        }
    }
    return overflowing;
}

namespace
{

// What is left of markup the expander should have turned into words, or empty.
std::string RawMarkupIn(const std::string& text)
{
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1))
    {
        // Colours are written "#" and six hexadecimal digits inside a tag; a token is a word.
        const bool inTag =
            at > 0 && (text[at - 1] == '=' || text[at - 1] == '\'' || text[at - 1] == '"');
        if (!inTag && at + 1 < text.size() &&
            std::isalpha(static_cast<unsigned char>(text[at + 1])) != 0)
        {
            return text.substr(at, 12);
        }
    }
    if (const std::size_t at = text.find("card("); at != std::string::npos)
    {
        return text.substr(at, 16);
    }
    // A card link shows its name between brackets around its link tag; brackets around a bare
    // word are a link that was never made.
    for (std::size_t open = text.find('['); open != std::string::npos;
         open = text.find('[', open + 1))
    {
        const std::size_t close = text.find(']', open);
        if (close == std::string::npos)
        {
            break;
        }
        const std::string inside = text.substr(open + 1, close - open - 1);
        if (!inside.empty() && inside.find('<') == std::string::npos &&
            std::isalpha(static_cast<unsigned char>(inside.front())) != 0)
        {
            return text.substr(open, close - open + 1);
        }
    }
    return {};
}

// The English a label of the language must not show: the catalogue's English of every text the
// language translates (as the expander would have left it, and in capitals), less any text the
// language itself uses, and the English words of the screens' templates and hero classes.
std::set<std::string> EnglishLeftIn()
{
    std::set<std::string> translated;
    std::set<std::string> own;
    for (const TextClass& textClass : StringResource::Classes())
    {
        for (const TextEntry& entry : textClass.texts)
        {
            own.insert(*entry.value);
            own.insert(TextCase::ToUpper(*entry.value));
            const std::string english =
                StringResource::Colorizer::Colorize(std::string(entry.english), true);
            const bool hasLetters =
                std::count_if(english.begin(), english.end(),
                              [](char c)
                              { return std::isalpha(static_cast<unsigned char>(c)); }) > 1;
            if (hasLetters && *entry.value != english)
            {
                translated.insert(english);
                translated.insert(TextCase::ToUpper(english));
            }
        }
    }
    std::set<std::string> left;
    for (const std::string& english : translated)
    {
        if (!own.contains(english))
        {
            left.insert(english);
        }
    }
    for (const char* word : {"Cancel", "Ok", "Accept", "Trash", "Deck", "Retry", "Reroll", "Fight",
                             "Continue", "Upgrade", "Take", "Confirm", "WARRIOR", "ROGUE", "PRIEST",
                             "MAGE", "NECROMANCER", "HUNTER"})
    {
        left.insert(word);
    }
    return left;
}

// The title a generic template shows until its screen sets one: its name in words, each word
// capitalised ("summary-screen" is "Summary Screen"). English in every language.
std::string TemplateCaption(std::string_view name)
{
    std::string caption;
    bool isWordStart = true;
    for (const char c : name)
    {
        if (c == '-' || c == '_')
        {
            caption += ' ';
            isWordStart = true;
            continue;
        }
        caption += isWordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        isWordStart = false;
    }
    return caption;
}

// Whether the text is the caption of the template of the label's own screen or widget.
bool IsTemplateCaption(const engine::TextGraphic& label, const std::string& text)
{
    for (const engine::SceneObject* object = label.Object().Parent(); object != nullptr;
         object = object->Parent())
    {
        if (object->Name().size() > 2 && TemplateCaption(object->Name()) == text)
        {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<std::string> LeakingLabels(const std::vector<engine::TextGraphic*>& labels,
                                       const std::string& languageId)
{
    const bool isEnglish = languageId == Languages::English().Id;
    const std::set<std::string> english = isEnglish ? std::set<std::string>{} : EnglishLeftIn();
    std::vector<std::string> leaking;
    for (engine::TextGraphic* label : labels)
    {
        if (label == nullptr || label->Text().empty() || !label->Object().IsActiveInHierarchy())
        {
            continue;
        }
        const std::string& text = label->Text();
        const std::string markup = RawMarkupIn(text);
        if (!markup.empty())
        {
            leaking.push_back(label->Object().Name() + ": markup \"" + markup + "\" in " + text);
        }
        else if (english.contains(text))
        {
            leaking.push_back(label->Object().Name() + ": English \"" + text + "\"");
        }
        else if (!isEnglish && IsTemplateCaption(*label, text))
        {
            leaking.push_back(label->Object().Name() + ": the template's English title \"" + text +
                              "\"");
        }
    }
    return leaking;
}

std::vector<engine::TextGraphic*> LabelsUnder(engine::SceneObject& root)
{
    std::vector<engine::TextGraphic*> labels;
    if (auto* label = root.GetComponent<engine::TextGraphic>())
    {
        labels.push_back(label);
    }
    for (engine::SceneObject* child : root.Children())
    {
        const std::vector<engine::TextGraphic*> below = LabelsUnder(*child);
        labels.insert(labels.end(), below.begin(), below.end());
    }
    return labels;
}

} // namespace game::testing
