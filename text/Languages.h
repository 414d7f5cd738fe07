#pragma once

#include <span>
#include <string>
#include <string_view>

namespace game
{

// The languages the game knows, with the ones offered in the settings in menu order. The profile
// stores a language by its id, which is also the folder of its text files and the key of its
// font maps. The table is built once, on first use; the restart messages of English, both
// Chinese variants and Spanish are copied from the catalogue then, so the table must be built
// before the language files are loaded (the loader does so itself).
class Languages
{
public:
    struct Language
    {
        std::string Id;
        std::string DisplayName;
        std::string RestartMessage;
    };

    static const Language& English();
    static const Language& SimplifiedChinese();
    // Known so that a profile holding it still counts as Chinese, but never offered and never
    // loaded: it is not in AllLanguages, so LanguageById does not find it.
    static const Language& TraditionalChinese();
    static const Language& Spanish();
    static const Language& Japanese();
    static const Language& Russian();
    static const Language& Polish();
    static const Language& Korean();
    static const Language& Czech();

    // A day of a month (1 to 12, day 1 to 31) as the language writes it in running text, with
    // its own month names: "January 02", "2 января", "1月2日". A language it does not know
    // writes it in English.
    static std::string DayAndMonth(std::string_view languageId, int month, int day);

    // The offered languages in menu order.
    static std::span<const Language* const> AllLanguages();

    // The offered language with exactly this id, or null.
    static const Language* LanguageById(std::string_view id);
};

} // namespace game
