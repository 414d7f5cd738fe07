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
            {"zh-CN", "中文", "下次启动游戏时，语言将切换为简体中文"},
            {"zh-TW", "Traditional Chinese", "下次启动游戏时，语言将切换为简体中文"},
            {"es-ES", "Español", Settings::LANGUAGE_RESTART_MESSAGE_ES_ES},
            // Each message is written in the language it announces: that is the language the
            // player who picks it reads.
            {"jp-JP", "日本語", "次回ゲーム起動時に、言語が日本語に切り替わります"},
            {"ru-RU", "Русский", "Язык сменится на русский при следующем запуске игры"},
            {"pl-PL", "Polski", "Język zmieni się na polski przy następnym uruchomieniu gry"},
            {"ko-KR", "한국어", "다음에 게임을 시작하면 언어가 한국어로 바뀝니다"},
            {"cs-CZ", "Čeština", "Jazyk se přepne na češtinu při příštím spuštění hry"},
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
