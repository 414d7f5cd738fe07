#include "text/Localizer.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/json/JsonText.h"
#include "text/StringResource.h"

#include <exception>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

namespace game
{
namespace
{

Localizer::VoiceLineSwitch& ChineseVoiceLineSwitch()
{
    static Localizer::VoiceLineSwitch voiceLineSwitch;
    return voiceLineSwitch;
}

// The loader looks up a file for every nested class of the catalogue, also for the two that
// hold no texts; a translator's file for them is read and checked, and sets nothing.
std::vector<TextClass> LoadedClasses()
{
    std::vector<TextClass> classes(StringResource::Classes().begin(),
                                   StringResource::Classes().end());
    classes.push_back(TextClass{"Colorizer", {}});
    classes.push_back(TextClass{"Locator", {}});
    return classes;
}

// Keys come from outside; an error line quotes no more of one than a reader needs.
std::string Shortened(std::string_view text)
{
    constexpr std::size_t LIMIT = 60;
    return text.size() <= LIMIT ? std::string(text) : std::string(text.substr(0, LIMIT)) + "...";
}

void LoadClass(const TextClass& textClass, const std::string& path)
{
    if (!engine::Files::Exists(path))
    {
        engine::Log::Warning("no string asset found for " + path);
        return;
    }
    const engine::FileText file = engine::Files::ReadAllText(path, Localizer::MAX_FILE_BYTES);
    if (!file)
    {
        engine::Log::Error("Language file " + path + " could not be read (" + file.error +
                           "); its texts stay as they were");
        return;
    }
    Localizer::ApplyClassText(textClass, *file.text, path);
}

void SwitchVoiceLinesToChinese()
{
    const Localizer::VoiceLineSwitch& voiceLineSwitch = ChineseVoiceLineSwitch();
    if (!voiceLineSwitch)
    {
        return;
    }
    try
    {
        voiceLineSwitch();
    }
    catch (const std::exception& e)
    {
        engine::Log::Error(std::string("Switching the voice lines to Chinese failed: ") + e.what());
    }
}

// The game data folder the language was last loaded from.
std::string& LoadedFolder()
{
    static std::string folder;
    return folder;
}

// Every language's texts by class and key, read once from the files.
using LanguageTexts =
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

const std::vector<LanguageTexts>& AllLanguageTexts(const std::string& dataFolder)
{
    static std::map<std::string, std::vector<LanguageTexts>> byFolder;
    const auto known = byFolder.find(dataFolder);
    if (known != byFolder.end())
    {
        return known->second;
    }
    std::vector<LanguageTexts>& all = byFolder[dataFolder];
    for (const Languages::Language* language : Languages::AllLanguages())
    {
        LanguageTexts& texts = all.emplace_back();
        for (const TextClass& textClass : StringResource::Classes())
        {
            const std::string path =
                dataFolder + "/strings/" + language->Id + "/" + std::string(textClass.name);
            if (!engine::Files::Exists(path))
            {
                continue;
            }
            const engine::FileText file =
                engine::Files::ReadAllText(path, Localizer::MAX_FILE_BYTES);
            if (!file)
            {
                continue;
            }
            const nlohmann::json object = nlohmann::json::parse(*file.text, nullptr, false);
            if (!object.is_object())
            {
                continue;
            }
            auto& keys = texts[std::string(textClass.name)];
            for (const auto& [key, value] : object.items())
            {
                if (value.is_string())
                {
                    keys.emplace(key, value.get<std::string>());
                }
            }
        }
    }
    return all;
}

} // namespace

bool Localizer::IsTextOfTheSameKey(std::string_view saved, std::string_view current)
{
    const std::string& dataFolder = LoadedFolder();
    if (saved.empty() || current.empty())
    {
        return false;
    }
    if (saved == current)
    {
        return true;
    }
    for (const TextClass& textClass : StringResource::Classes())
    {
        for (const TextEntry& entry : textClass.texts)
        {
            if (*entry.value != current)
            {
                continue;
            }
            if (entry.english == saved)
            {
                return true;
            }
            for (const LanguageTexts& texts : AllLanguageTexts(dataFolder))
            {
                const auto keys = texts.find(textClass.name);
                if (keys == texts.end())
                {
                    continue;
                }
                const auto text = keys->second.find(entry.key);
                if (text != keys->second.end() && text->second == saved)
                {
                    return true;
                }
            }
        }
    }
    return false;
}

void Localizer::SetChineseVoiceLineSwitch(VoiceLineSwitch voiceLineSwitch)
{
    ChineseVoiceLineSwitch() = std::move(voiceLineSwitch);
}

void Localizer::ApplyLocalization(const Languages::Language& language,
                                  const std::string& dataFolder)
{
    // The language table copies some restart messages from the catalogue when it is built;
    // they must be the built-in English, so the table is built before anything is replaced.
    Languages::AllLanguages();
    LoadedFolder() = dataFolder;

    for (const TextClass& textClass : LoadedClasses())
    {
        const std::string path =
            dataFolder + "/strings/" + language.Id + "/" + std::string(textClass.name);
        LoadClass(textClass, path);
    }
    // The language chosen at start-up is the profile's language by now (a pending change has
    // been moved into it), so this is the profile's choice of Simplified Chinese.
    if (language.Id == Languages::SimplifiedChinese().Id)
    {
        SwitchVoiceLinesToChinese();
    }
}

bool Localizer::ApplyClassText(const TextClass& textClass, std::string_view json,
                               std::string_view origin)
{
    const auto reject = [&](const std::string& problem)
    {
        engine::Log::Error("Language file " + std::string(origin) + " skipped: " + problem +
                           "; the texts of " + std::string(textClass.name) + " stay as they were");
        return false;
    };

    nlohmann::json object;
    try
    {
        object = engine::ParseJson(json);
    }
    catch (const engine::JsonMappingError&)
    {
        return reject("it is not valid JSON");
    }
    if (!object.is_object())
    {
        return reject("it is not a JSON object");
    }
    for (const auto& [key, value] : object.items())
    {
        if (!value.is_string() && !value.is_null())
        {
            return reject("the value of \"" + Shortened(key) + "\" is not a text");
        }
    }
    for (const TextEntry& entry : textClass.texts)
    {
        const auto found = object.find(entry.key);
        if (found != object.end() && found->is_string())
        {
            *entry.value = found->get<std::string>();
        }
    }
    return true;
}

} // namespace game
