#include "ui/debug/UnopenedDialogs.h"

#include "audio/Sounds.h"
#include "core/Browser.h"
#include "core/CoroutineHandler.h"
#include "core/EngineHost.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "profile/WebLinks.h"
#include "text/StaticTextBinder.h"
#include "text/StringResource.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/online/OnlineDialogParts.h"

#include <string_view>
#include <utility>

namespace game
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

constexpr engine::Vec2 QUESTION_SIZE{1000.0f, 480.0f};
constexpr engine::Vec2 WELCOME_SIZE{1100.0f, 640.0f};
constexpr engine::Vec2 LINK_SIZE{300.0f, 90.0f};
constexpr engine::Vec2 HERO_SIZE{420.0f, 520.0f};
constexpr engine::Vec2 BUBBLE_SIZE{760.0f, 360.0f};
constexpr engine::Vec3 POPUP_SCALE{0.7f, 0.7f, 1.0f};
constexpr float POPUP_START_X = -1000.0f;
constexpr double POPUP_SLIDE_SECONDS = 0.3;

const engine::Sprite* SpriteOf(std::string_view pack, std::string_view name)
{
    try
    {
        return AssetManager::Instance().Asset(pack).FindSprite(name);
    }
    catch (const AssetKeyNotFoundError&)
    {
        return nullptr;
    }
}

engine::TextLabel& Text(engine::SceneManager& scenes, engine::SceneObject& parent, const char* name,
                        engine::Vec2 size, engine::Vec2 position, float fontSize,
                        engine::Color color)
{
    engine::TextLabel& label =
        OnlineDialogParts::AddLabel(scenes, parent, name, size, position, fontSize, color);
    label.SetWrapping(true);
    return label;
}

void Fit(const engine::Handle<engine::TextLabel>& label, const std::string& text, float size)
{
    if (engine::TextLabel* live = label.Get())
    {
        FrontendLook::FitText(*live, text, size);
    }
}

void OpenLink(const std::string& url)
{
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    if (EarlyAccessDialog::IsLinkAllowed(url))
    {
        Browser::Open(url);
    }
}

engine::Button& LinkButton(engine::SceneManager& scenes, engine::SceneObject& root,
                           const char* name, engine::Vec2 position)
{
    return FrontendLook::AddTextButton(scenes, root, name, LINK_SIZE, position, 38.0f);
}

void Caption(const engine::Handle<engine::Button>& button, const std::string& text)
{
    if (engine::Button* live = button.Get())
    {
        if (engine::TextLabel* label = FrontendLook::LabelOf(*live))
        {
            FrontendLook::FitText(*label, text, 38.0f);
        }
    }
}

// A link with an address it may open is shown and wired; any other is hidden.
void Link(const engine::Handle<engine::Button>& button, const std::string& url)
{
    engine::Button* live = button.Get();
    if (live == nullptr)
    {
        return;
    }
    live->OnClick().Clear();
    const bool shown = EarlyAccessDialog::IsLinkAllowed(url);
    live->Object().SetActive(shown);
    if (shown)
    {
        live->OnClick().Subscribe([url] { OpenLink(url); });
    }
}

engine::Routine Entrance(engine::Handle<NewHeroPopup> popup)
{
    NewHeroPopup* live = popup.Get();
    if (live == nullptr || !EngineHost::IsInstalled())
    {
        co_return;
    }
    engine::Tweens& tweens = EngineHost::Get().GetTweens();
    OnlineDialogParts::ShowOnCanvas(live->Object());
    auto& rect = FrontendLook::RectOf(live->Object());
    rect.SetAnchoredPosition({POPUP_START_X, 0.0f});
    live->Object().GetTransform().SetLocalScale(POPUP_SCALE);
    engine::SceneObject* bubble = live->speechBubble.Get();
    if (bubble != nullptr)
    {
        bubble->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
    const engine::TweenHandle slide =
        engine::AnchorMoveTo(tweens, rect, {0.0f, 0.0f}, POPUP_SLIDE_SECONDS);
    co_await slide;
    if (popup.Get() == nullptr || (bubble = popup.Get()->speechBubble.Get()) == nullptr)
    {
        co_return;
    }
    engine::ScaleTo(tweens, *bubble, 1.0f, POPUP_SLIDE_SECONDS).SetEase(engine::Ease::OutBack);
}

} // namespace

// ------------------------------------------------------------------------------------------------

ContinueDungeonScreen* ContinueDungeonScreen::Create()
{
    auto* screen = ChromeTemplates::Take<ContinueDungeonScreen>(
        Assets::DungeonTemplatesLoader, DungeonPrefabAssets::CONTINUE_DUNGEON_SCREEN,
        "continue-dungeon question");
    if (screen != nullptr)
    {
        Fit(screen->Title, StringResource::Misc::HoldOn, 56.0f);
        Fit(screen->Message, StringResource::Misc::ResumeDungeon, 36.0f);
    }
    return screen;
}

engine::SceneObject& ContinueDungeonScreen::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::CONTINUE_DUNGEON_SCREEN);
    OnlineDialogParts::AddPanel(root, QUESTION_SIZE);
    auto& screen = root.AddComponent<ContinueDungeonScreen>();
    screen.Title = Text(scenes, root, "Title", {QUESTION_SIZE.x - 80.0f, 90.0f},
                        {0.0f, QUESTION_SIZE.y / 2.0f - 80.0f}, 56.0f, ArtPalette::GOLD);
    screen.Message = Text(scenes, root, "Message", {QUESTION_SIZE.x - 120.0f, 240.0f},
                          {0.0f, -30.0f}, 36.0f, ArtPalette::BONE);
    return root;
}

ContinueDungeonScreen& ContinueDungeonScreen::Show()
{
    engine::SceneObject& object = Object();
    OnlineDialogParts::ShowOnCanvas(object);
    if (ShadeView* shade = ShadeView::ShowBehind(object, nullptr))
    {
        _shadeView = *shade;
    }
    const engine::Handle<ContinueDungeonScreen> self(*this);
    if (OkCancelBottomBar* bar = OkCancelBottomBar::Create())
    {
        _okCancelBottomBar = *bar;
        bar->RightAction = [self]
        {
            if (ContinueDungeonScreen* live = self.Get())
            {
                live->_ok.Raise();
                live->Dismiss();
            }
        };
        bar->LeftAction = [self]
        {
            if (ContinueDungeonScreen* live = self.Get())
            {
                CurrentRun::DeleteSave();
                live->_decline.Raise();
                live->Dismiss();
            }
        };
        bar->Show();
    }
    return *this;
}

OkCancelBottomBar* ContinueDungeonScreen::Bar() const
{
    return _okCancelBottomBar.Get();
}

void ContinueDungeonScreen::Dismiss()
{
    if (ShadeView* shade = _shadeView.Get())
    {
        shade->Object().SetActive(false);
    }
    _shadeView = nullptr;
    if (OkCancelBottomBar* bar = _okCancelBottomBar.Get())
    {
        bar->Dismiss();
    }
    _okCancelBottomBar = nullptr;
    Object().SetActive(false);
    _ok.Clear();
    _decline.Clear();
}

// ------------------------------------------------------------------------------------------------

bool EarlyAccessDialog::IsLinkAllowed(const std::string& url)
{
    const std::string_view text(url);
    return WebLinks::IsOpenable(url) &&
           (text.starts_with("https://") || text.starts_with("mailto:"));
}

EarlyAccessDialog* EarlyAccessDialog::Create()
{
    auto* dialog = ChromeTemplates::Take<EarlyAccessDialog>(
        Assets::CoreUiAssets, CoreUiAssetsLoader::EarlyAccessDialog, "early-access welcome");
    if (dialog == nullptr)
    {
        return nullptr;
    }
    const WebLinks& links = WebLinks::Installed();
    const bool chinese = MiscUtil::IsCurrentLanguageChinese();
    Link(dialog->RedditButton, links.REDDIT);
    Link(dialog->TwitterButton, links.TWITTER);
    Link(dialog->DiscordButton, chinese ? links.QQ_URL : links.DISCORD_URL);
    Caption(dialog->RedditButton, StringResource::Misc::Reddit);
    Caption(dialog->TwitterButton, StringResource::Misc::Twitter);
    Caption(dialog->DiscordButton,
            chinese ? StringResource::Misc::QQ : StringResource::Misc::Discord);
    if (engine::SceneObject* white = dialog->WhiteBackgroundBehindDiscordLogo.Get())
    {
        // The backing belongs to the chat link: it goes with it.
        const engine::Button* chat = dialog->DiscordButton.Get();
        white->SetActive(!chinese && chat != nullptr && chat->Object().IsActiveSelf());
    }
    if (engine::Button* discord = dialog->DiscordButton.Get())
    {
        if (auto* face = discord->Object().GetComponent<engine::Image>())
        {
            face->SetSprite(chinese ? ChromeTemplates::CoreSprite(CoreUiAssetsLoader::QQLogo)
                                    : nullptr);
            face->SetColor(chinese ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f}
                                   : ArtPalette::SLATE_LIGHT);
        }
    }
    // Bound, then set smaller where the language's words run long.
    StaticTextBinder::Bind(*dialog);
    for (const auto& [label, size] :
         {std::pair{&dialog->Title, 56.0f}, std::pair{&dialog->Description, 36.0f}})
    {
        if (const engine::TextLabel* live = label->Get())
        {
            Fit(*label, std::string(live->Text()), size);
        }
    }
    return dialog;
}

engine::SceneObject& EarlyAccessDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::EarlyAccessDialog);
    OnlineDialogParts::AddPanel(root, WELCOME_SIZE);
    auto& dialog = root.AddComponent<EarlyAccessDialog>();
    dialog.Title = Text(scenes, root, "Title", {WELCOME_SIZE.x - 80.0f, 90.0f},
                        {0.0f, WELCOME_SIZE.y / 2.0f - 80.0f}, 56.0f, ArtPalette::GOLD);
    dialog.Description = Text(scenes, root, "Description", {WELCOME_SIZE.x - 120.0f, 250.0f},
                              {0.0f, 40.0f}, 36.0f, ArtPalette::BONE);
    const float y = -WELCOME_SIZE.y / 2.0f + 110.0f;
    dialog.RedditButton = LinkButton(scenes, root, "RedditButton", {-340.0f, y});
    engine::Image& white =
        FrontendLook::AddPanel(scenes, root, "WhiteBackgroundBehindDiscordLogo",
                               LINK_SIZE + engine::Vec2{12.0f, 12.0f}, {0.0f, y}, ArtPalette::BONE);
    white.SetRaycastTarget(false);
    dialog.WhiteBackgroundBehindDiscordLogo = white.Object();
    dialog.DiscordButton = LinkButton(scenes, root, "DiscordButton", {0.0f, y});
    dialog.TwitterButton = LinkButton(scenes, root, "TwitterButton", {340.0f, y});
    return root;
}

EarlyAccessDialog& EarlyAccessDialog::Show()
{
    engine::SceneObject& object = Object();
    OnlineDialogParts::ShowOnCanvas(object);
    if (ShadeView* shade = ShadeView::ShowBehind(object, nullptr))
    {
        Shade = *shade;
    }
    if (OkCancelBottomBar* bar = OkCancelBottomBar::Create())
    {
        BottomBar = *bar;
        bar->LeftAction = [] { UiStackManager::Pop(MAIN); };
        bar->Show();
        if (engine::Button* ok = bar->OkButton())
        {
            ok->Object().SetActive(false);
        }
    }
    UiStackManager::Push(MAIN, this);
    return *this;
}

void EarlyAccessDialog::Dismiss()
{
    ScreenChrome::DismissAndTurnOff(Object(), Shade, BottomBar);
}

void EarlyAccessDialog::OnGainFocus()
{
    ScreenChrome::ShowBar(BottomBar.Get(), true);
}

void EarlyAccessDialog::OnLoseFocus()
{
    ScreenChrome::ShowBar(BottomBar.Get(), false);
}

// ------------------------------------------------------------------------------------------------

NewHeroPopup* NewHeroPopup::Create(const std::string& titleText, const std::string& quoteText,
                                   const std::string& heroImage)
{
    NewHeroPopup* popup = _instance.Get();
    if (popup == nullptr)
    {
        popup = ChromeTemplates::Take<NewHeroPopup>(Assets::PreDungeonAssetsLoader,
                                                    PreDungeonAssets::NewHeroPopup,
                                                    "new-hero announcement");
        if (popup == nullptr)
        {
            return nullptr;
        }
        _instance = *popup;
    }
    Fit(popup->title, titleText, 52.0f);
    Fit(popup->quote, quoteText, 34.0f);
    if (engine::Image* picture = popup->hero.Get())
    {
        // The heroes' portraits live in the heroes pack; the pre-dungeon pack may hold others.
        const engine::Sprite* sprite =
            SpriteOf(Assets::PreDungeonAssetsLoader.BUNDLE_KEY(), heroImage);
        if (sprite == nullptr)
        {
            sprite = SpriteOf(Assets::HeroAssetsLoader.BUNDLE_KEY(), heroImage);
        }
        if (sprite == nullptr)
        {
            engine::Log::Warning("No pack has the picture \"" + heroImage +
                                 "\"; the new hero shows without one");
        }
        picture->SetSprite(sprite);
    }
    popup->Object().SetActive(true);
    return popup;
}

engine::SceneObject& NewHeroPopup::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(PreDungeonAssets::NewHeroPopup);
    FrontendLook::RectOf(root).SetSizeDelta({HERO_SIZE.x + BUBBLE_SIZE.x, HERO_SIZE.y});
    auto& popup = root.AddComponent<NewHeroPopup>();
    engine::Image& picture = FrontendLook::AddPanel(
        scenes, root, "hero", HERO_SIZE, {-BUBBLE_SIZE.x / 2.0f, 0.0f}, ArtPalette::BRASS_DARK);
    popup.hero = picture;
    engine::Image& bubble =
        FrontendLook::AddPanel(scenes, root, "speechBubble", BUBBLE_SIZE,
                               {HERO_SIZE.x / 2.0f, HERO_SIZE.y / 4.0f}, ArtPalette::BONE);
    popup.speechBubble = bubble.Object();
    popup.title = Text(scenes, bubble.Object(), "title", {BUBBLE_SIZE.x - 60.0f, 80.0f},
                       {0.0f, BUBBLE_SIZE.y / 2.0f - 60.0f}, 52.0f, ArtPalette::INK);
    popup.quote = Text(scenes, bubble.Object(), "quote", {BUBBLE_SIZE.x - 60.0f, 220.0f},
                       {0.0f, -40.0f}, 34.0f, ArtPalette::INK);
    return root;
}

void NewHeroPopup::Show()
{
    if (MiscUtil::IsMobile())
    {
        Object().SetActive(false);
        return;
    }
    CoroutineHandler::Instance().StartRoutine(Entrance(engine::Handle<NewHeroPopup>(*this)));
}

void NewHeroPopup::Dismiss()
{
    if (NewHeroPopup* popup = _instance.Get())
    {
        popup->Object().SetActive(false);
    }
}

std::vector<StaticTextField> EarlyAccessDialog::StaticTextFields()
{
    return {{StaticText("Misc", "EarlyAccessWelcome"), Title.Get()},
            {StaticText("Misc", "EarlyAccessDescription"), Description.Get()}};
}

} // namespace game
