#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "text/StaticText.h"

#include <string>
#include <vector>

namespace engine
{
class Button;
class Image;
class SceneManager;
class SceneObject;
class TextLabel;
} // namespace engine

namespace game
{

class OkCancelBottomBar;
class ShadeView;

// The question whether to go on with the dungeon left off. OK raises Ok; cancel deletes the
// run save and raises Decline; either closes it. It stays off the screen stack.
class ContinueDungeonScreen final : public engine::Component
{
public:
    static ContinueDungeonScreen* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);

    ContinueDungeonScreen& Show();
    void Dismiss();

    engine::Event<>& Ok() { return _ok; }
    engine::Event<>& Decline() { return _decline; }
    OkCancelBottomBar* Bar() const;

    engine::Handle<engine::TextLabel> Title;
    engine::Handle<engine::TextLabel> Message;

private:
    engine::Handle<ShadeView> _shadeView;
    engine::Handle<OkCancelBottomBar> _okCancelBottomBar;
    engine::Event<> _ok;
    engine::Event<> _decline;
};

// The welcome for players of a game still growing, with links to the players' forum, chat
// server and the makers' account. A link opens only a https or mailto address of the device's
// settings, and a link without one is hidden; in Chinese the chat link leads to the QQ group.
class EarlyAccessDialog final : public engine::Component, public StackableUi, public StaticTextOwner
{
public:
    // Its title and its text.
    std::vector<StaticTextField> StaticTextFields() override;
    static EarlyAccessDialog* Create();
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    // Whether a link may open the address.
    static bool IsLinkAllowed(const std::string& url);

    EarlyAccessDialog& Show();
    void Dismiss();

    void OnDismiss() override { Dismiss(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode /*keyCode*/) override {}

    engine::Handle<engine::TextLabel> Title;
    engine::Handle<engine::TextLabel> Description;
    engine::Handle<engine::Button> RedditButton;
    engine::Handle<engine::Button> DiscordButton;
    engine::Handle<engine::Button> TwitterButton;
    engine::Handle<engine::SceneObject> WhiteBackgroundBehindDiscordLogo;
    engine::Handle<OkCancelBottomBar> BottomBar;
    engine::Handle<ShadeView> Shade;
};

// The announcement of a new hero: the hero's picture slides in from the left and a speech
// bubble with the title and a line pops up beside it. One popup is shared; phones and tablets
// never show it.
class NewHeroPopup final : public engine::Component
{
public:
    static NewHeroPopup* Create(const std::string& title, const std::string& quote,
                                const std::string& heroImage);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    static void Dismiss();
    static NewHeroPopup* Instance() { return _instance.Get(); }

    void Show();

    engine::Handle<engine::TextLabel> title;
    engine::Handle<engine::TextLabel> quote;
    engine::Handle<engine::SceneObject> speechBubble;
    engine::Handle<engine::Image> hero;

private:
    static inline engine::Handle<NewHeroPopup> _instance;
};

} // namespace game
