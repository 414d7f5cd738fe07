#include "text/Languages.h"

#include "text/StringResource.h"
#include "text/strings/Settings.h"

#include <array>

namespace game
{
namespace
{

struct Table
{
    Languages::Language english;
    Languages::Language simplifiedChinese;
    Languages::Language traditionalChinese;
    Languages::Language spanish;
    Languages::Language japanese;
    Languages::Language russian;
    Languages::Language polish;
    Languages::Language korean;
    Languages::Language czech;
};

const Table& TheTable()
{
    static const Table table = []
    {
        using Settings = StringResource::Settings;
        return Table{
            {"EN", "English", Settings::LANGUAGE_RESTART_MESSAGE_EN},
            {"zh-CN", "中文", Settings::LANGUAGE_RESTART_MESSAGE_ZH_CN},
            {"zh-TW", "Traditional Chinese", Settings::LANGUAGE_RESTART_MESSAGE_ZH_CN},
            {"es-ES", "Español", Settings::LANGUAGE_RESTART_MESSAGE_ES_ES},
            {"jp-JP", "日本語", "The language will switch to Japanese when the game restarts"},
            {"ru-RU", "Русский", "The language will switch to Russian when the game restarts"},
            {"pl-PL", "Polski", "The language will switch to Polish when the game restarts"},
            {"ko-KR", "한국어", "The language will switch to 한국어 when the game restarts"},
            {"cs-CZ", "Czech", "The language will switch to Czech when the game restarts"},
        };
    }();
    return table;
}

} // namespace

const Languages::Language& Languages::English()
{
    return TheTable().english;
}
const Languages::Language& Languages::SimplifiedChinese()
{
    return TheTable().simplifiedChinese;
}
const Languages::Language& Languages::TraditionalChinese()
{
    return TheTable().traditionalChinese;
}
const Languages::Language& Languages::Spanish()
{
    return TheTable().spanish;
}
const Languages::Language& Languages::Japanese()
{
    return TheTable().japanese;
}
const Languages::Language& Languages::Russian()
{
    return TheTable().russian;
}
const Languages::Language& Languages::Polish()
{
    return TheTable().polish;
}
const Languages::Language& Languages::Korean()
{
    return TheTable().korean;
}
const Languages::Language& Languages::Czech()
{
    return TheTable().czech;
}

std::span<const Languages::Language* const> Languages::AllLanguages()
{
    const Table& t = TheTable();
    static const std::array<const Language*, 8> offered{
        &t.english, &t.simplifiedChinese, &t.russian, &t.japanese, &t.spanish, &t.polish, &t.korean,
        &t.czech};
    return offered;
}

const Languages::Language* Languages::LanguageById(std::string_view id)
{
    for (const Language* language : AllLanguages())
    {
        if (language->Id == id)
        {
            return language;
        }
    }
    return nullptr;
}

} // namespace game
