#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "text/StaticText.h"

#include <string>
#include <vector>

namespace engine
{
class AssetCatalog;
class SceneManager;
class SceneObject;
} // namespace engine

namespace game
{

class OkCancelBottomBar;
class ShadeView;

// Where the player finds help outside the game: the getting-started guide and the wiki, opened
// in the player's language, and the support mail; in Chinese also the players' QQ group. Every
// address is a setting of the web links; a link without a secure address (https, or mailto for
// the mail) is hidden.
class HelpDialog final : public engine::Component, public StackableUi, public StaticTextOwner
{
public:
    // The dialog from the pre-dungeon pack (the closed one again), hidden and bound anew; none,
    // with the error logged, without its template.
    static HelpDialog* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    static void Register(engine::AssetCatalog& catalog);
    // The dialog while it is open, else none.
    static HelpDialog* Open();

    // The settings dialog's "I need help!" link, at the foot of its panel; Bind gives it its
    // text and makes it open this dialog.
    static engine::Button& AddSettingsLink(engine::SceneManager& scenes,
                                           engine::SceneObject& panel);
    static void BindSettingsLink(engine::Button* link);

    HelpDialog& Show();

    engine::Button* GettingStartedLink() const { return gettingStartedLink.Get(); }
    engine::Button* WikiLink() const { return wikiLink.Get(); }
    engine::Button* EmailButton() const { return emailButton.Get(); }
    engine::Button* QqButton() const { return qqButton.Get(); }

    void OnDismiss() override;
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    // The headings and texts that never change while the game runs, with the catalogue's texts
    // they show.
    std::vector<StaticTextField> StaticTextFields() override;

    engine::Handle<engine::TextLabel> title;
    engine::Handle<engine::TextLabel> gettingStartedHeader;
    engine::Handle<engine::TextLabel> gettingStartedText;
    engine::Handle<engine::Button> gettingStartedLink;
    engine::Handle<engine::TextLabel> wikiHeader;
    engine::Handle<engine::TextLabel> wikiText;
    engine::Handle<engine::Button> wikiLink;
    engine::Handle<engine::TextLabel> contactText;
    engine::Handle<engine::Button> emailButton;
    engine::Handle<engine::Button> qqButton;

private:
    void Bind();

    engine::Handle<ShadeView> _shadeView;
    engine::Handle<OkCancelBottomBar> _bottomBar;
    bool _isOpen = false;
};

} // namespace game
