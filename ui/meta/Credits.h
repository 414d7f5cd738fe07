#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "text/StaticText.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace engine
{
class AssetCatalog;
class Preferences;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

class OkCancelBottomBar;
class ShadeView;

// The people and the tools that made the game, on the credits panel: six headings over their
// names, the libraries the game is built with, and a link button for each credited name that has
// a page. The pages are device preferences (below); a name without a secure address shows as
// plain text.
class CreditsContent final : public engine::Component, public StaticTextOwner
{
public:
    // The panel's title and its headings.
    std::vector<StaticTextField> StaticTextFields() override;
    static constexpr std::size_t LINK_COUNT = 5;
    static constexpr std::size_t HEADING_COUNT = 7;
    // The device preferences that hold the credited names' pages, in link order: the studio,
    // design and programming, art, sound and music, the narrator's voice.
    static constexpr std::array<const char*, LINK_COUNT> LINK_PREFERENCES = {
        "credits-studio-url", "credits-design-url", "credits-art-url", "credits-sound-url",
        "credits-voice-url"};

    // Headings from the catalogue's texts, and each link wired to its address or hidden.
    void Bind(const engine::Preferences* preferences);
    // The shown links' addresses, in link order.
    std::size_t ShownLinkCount() const;
    engine::Button* Link(std::size_t index) const;
    const std::string& LinkAddress(std::size_t index) const { return _addresses.at(index); }
    engine::TextLabel* Heading(std::size_t index) const;

    engine::Handle<engine::TextLabel> Title;
    std::array<engine::Handle<engine::Button>, LINK_COUNT> Links;
    // The same names as plain text, shown where the link is not.
    std::array<engine::Handle<engine::TextLabel>, LINK_COUNT> PlainNames;
    // Produced by, design and programming, art, sound and music, writing, the narrator's voice,
    // built with.
    std::array<engine::Handle<engine::TextLabel>, HEADING_COUNT> Headings;

private:
    std::array<std::string, LINK_COUNT> _addresses;
};

// The credits panel, opened from the main menu: a shade behind it and a back button below.
class Credits final : public engine::Component, public StackableUi
{
public:
    // The panel from the pre-dungeon pack (the closed one again), hidden; none, with the error
    // logged, without its template.
    static Credits* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    static void Register(engine::AssetCatalog& catalog);
    // The main menu's credits entry opens this panel; the menu's other entries keep their
    // routes.
    static void InstallRoute();
    static void UninstallRoute();

    Credits& Show();
    void Dismiss();
    bool IsOpen() const { return _isOpen; }
    CreditsContent* Content() const;

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    engine::Handle<OkCancelBottomBar> Bar;
    engine::Handle<ShadeView> Shade;

private:
    bool _isOpen = false;
};

} // namespace game
