#pragma once

#include "engine/Component.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game
{

// Sits on a text element and, when it starts, exchanges the element's font for the active
// language's font where the screens' Latin display fonts lack its script or letter shapes.
// The font maps are built once per process for the active language (the profile's), since a
// change of language takes a restart.
class L10NFontSwapper final : public engine::Component
{
public:
    // The screens' base fonts.
    static constexpr std::string_view title = "iron";
    static constexpr std::string_view bold = "VelkinBold";
    static constexpr std::string_view bold2 = "Devevad";
    static constexpr std::string_view regular = "plainface";
    static constexpr std::string_view regularTM = "plainface SDF";

    // Builds the maps for the active language: a plain map for every language with its own
    // fonts and a rich-text map for all of those but Polish. Other languages get none.
    static void Init();
    // Swaps the font of the element this sits on. A label that names no font is set in the
    // regular text face's place.
    void Sync();
    // Puts a swapper on every label that has none as the label starts, so that every text of
    // the game takes its language's font.
    static void SwapOnEveryLabel();

    // Forgets the maps, so the next swap builds them for the language active then. For tests;
    // the game never changes language without a restart.
    static void Reset();
    // The language the maps are built for: the active profile's, else English.
    static std::string ActiveLanguageId();

protected:
    void OnStart() override;

private:
    using FontMap = std::map<std::string, std::string, std::less<>>;

    static std::optional<std::map<std::string, FontMap>> _fontLookup;
    static std::optional<std::map<std::string, FontMap>> _TMfontLookup;
};

} // namespace game
