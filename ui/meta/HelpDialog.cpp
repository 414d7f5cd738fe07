#include "ui/meta/HelpDialog.h"

#include "audio/Sounds.h"
#include "core/Browser.h"
#include "core/DebounceHelper.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/Image.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "profile/WebLinks.h"
#include "text/StaticTextBinder.h"
#include "text/TextCase.h"
#include "text/strings/Misc.h"
#include "text/strings/Settings.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/online/OnlineDialogParts.h"

#include <functional>
#include <string>
#include <tuple>
#include <utility>

namespace game
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// In the interface canvas's units (1920 by 1080), raised clear of the bottom bar.
constexpr engine::Vec2 PANEL_SIZE{1500.0f, 860.0f};
constexpr engine::Vec3 PANEL_POSITION{0.0f, 50.0f, 0.0f};
constexpr engine::Vec2 TITLE_SIZE{900.0f, 80.0f};
constexpr float TITLE_Y = 360.0f;
constexpr float TITLE_FONT_SIZE = 56.0f;
constexpr engine::Vec2 HEADER_SIZE{900.0f, 56.0f};
constexpr float HEADER_FONT_SIZE = 36.0f;
constexpr engine::Vec2 TEXT_SIZE{1300.0f, 96.0f};
constexpr float TEXT_FONT_SIZE = 30.0f;
constexpr engine::Vec2 LINK_SIZE{760.0f, 70.0f};
constexpr float LINK_FONT_SIZE = 32.0f;
constexpr engine::Vec2 SOCIAL_SIZE{260.0f, 70.0f};
constexpr float SOCIAL_X = 150.0f;
// The rows from the top: a header, its text and its link, twice, then the contact row.
constexpr float GETTING_STARTED_Y = 265.0f;
constexpr float WIKI_Y = 15.0f;
constexpr float TEXT_DROP = 75.0f;
constexpr float LINK_DROP = 160.0f;
constexpr float CONTACT_Y = -235.0f;
constexpr float SOCIAL_Y = -325.0f;
// The settings' link, at the foot of its panel opposite the quit button.
constexpr engine::Vec2 SETTINGS_LINK_SIZE{360.0f, 80.0f};
// Inside the settings panel's inner rim, in its lower right corner.
constexpr engine::Vec2 SETTINGS_LINK_POSITION{455.0f, -322.0f};
constexpr float SETTINGS_LINK_FONT_SIZE = 34.0f;

engine::Handle<HelpDialog>& OpenDialog()
{
    static engine::Handle<HelpDialog> open;
    return open;
}

// Help goes out only to a configured secure web page, or a mail address for the mail.
bool IsSecureWebLink(const std::string& url)
{
    return url.starts_with("https://") && WebLinks::IsOpenable(url);
}

bool IsMailLink(const std::string& url)
{
    return url.starts_with("mailto:") && WebLinks::IsOpenable(url);
}

// The help page in the player's language: the language table's id for the stored one (English
// for an id it does not know), never the stored text itself.
std::string HelpPage(const std::string& base)
{
    const SaveData* profile = Storage::Instance().ActiveSave.get();
    return WebLinks::HelpLink(base, profile != nullptr ? profile->Language : std::string());
}

// Sets what a button says and what it does (its one listener), and shows it only with an
// address that may be opened.
void BindLink(engine::Button* button, const std::string& text, float fontSize, bool shown,
              std::function<void()> open)
{
    if (button == nullptr)
    {
        return;
    }
    if (engine::TextLabel* label = FrontendLook::LabelOf(*button))
    {
        FrontendLook::FitText(*label, text, fontSize);
    }
    button->OnClick().Clear();
    if (shown)
    {
        button->OnClick().Subscribe(
            [open = std::move(open)]
            {
                Sounds::PlaySound(Sounds::BUTTON_CLICK);
                open();
            });
    }
    button->Object().SetActive(shown);
}

void Fit(engine::TextLabel* label, const std::string& text, float size)
{
    if (label != nullptr)
    {
        FrontendLook::FitText(*label, text, size);
    }
}

} // namespace

HelpDialog* HelpDialog::Open()
{
    HelpDialog* dialog = OpenDialog().Get();
    return dialog != nullptr && dialog->_isOpen ? dialog : nullptr;
}

HelpDialog* HelpDialog::Create()
{
    auto* dialog = ChromeTemplates::Take<HelpDialog>(Assets::PreDungeonAssetsLoader,
                                                     PreDungeonAssets::HelpDialog, "help");
    if (dialog == nullptr)
    {
        return nullptr;
    }
    dialog->Object().SetActive(false);
    dialog->Bind();
    return dialog;
}

engine::SceneObject& HelpDialog::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(PreDungeonAssets::HelpDialog);
    OnlineDialogParts::AddPanel(root, PANEL_SIZE);
    auto& dialog = root.AddComponent<HelpDialog>();
    const auto label = [&](const char* name, engine::Vec2 size, float y, float fontSize,
                           engine::Color color) -> engine::TextLabel*
    {
        engine::TextLabel& added =
            FrontendLook::AddLabel(scenes, root, name, size, {0.0f, y}, fontSize, color);
        added.SetWrapping(true);
        return &added;
    };
    dialog.title = label("title", TITLE_SIZE, TITLE_Y, TITLE_FONT_SIZE, ArtPalette::GOLD);
    dialog.gettingStartedHeader = label("gettingStartedHeader", HEADER_SIZE, GETTING_STARTED_Y,
                                        HEADER_FONT_SIZE, ArtPalette::BRASS);
    dialog.gettingStartedText =
        label("gettingStartedText", TEXT_SIZE, GETTING_STARTED_Y - TEXT_DROP, TEXT_FONT_SIZE,
              ArtPalette::BONE);
    dialog.gettingStartedLink =
        &FrontendLook::AddTextButton(scenes, root, "gettingStartedLink", LINK_SIZE,
                                     {0.0f, GETTING_STARTED_Y - LINK_DROP}, LINK_FONT_SIZE);
    dialog.wikiHeader =
        label("wikiHeader", HEADER_SIZE, WIKI_Y, HEADER_FONT_SIZE, ArtPalette::BRASS);
    dialog.wikiText =
        label("wikiText", TEXT_SIZE, WIKI_Y - TEXT_DROP, TEXT_FONT_SIZE, ArtPalette::BONE);
    dialog.wikiLink = &FrontendLook::AddTextButton(scenes, root, "wikiLink", LINK_SIZE,
                                                   {0.0f, WIKI_Y - LINK_DROP}, LINK_FONT_SIZE);
    dialog.contactText =
        label("contactText", TEXT_SIZE, CONTACT_Y, TEXT_FONT_SIZE, ArtPalette::BONE);
    dialog.emailButton = &FrontendLook::AddTextButton(scenes, root, "emailButton", SOCIAL_SIZE,
                                                      {0.0f, SOCIAL_Y}, LINK_FONT_SIZE);
    dialog.qqButton = &FrontendLook::AddTextButton(scenes, root, "qqButton", SOCIAL_SIZE,
                                                   {SOCIAL_X, SOCIAL_Y}, LINK_FONT_SIZE);
    return root;
}

void HelpDialog::Register(engine::AssetCatalog& catalog)
{
    catalog.AddTemplate(
        Assets::PreDungeonAssetsLoader.BUNDLE_KEY(), PreDungeonAssets::HelpDialog,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return BuildTemplate(scenes); });
}

std::vector<StaticTextField> HelpDialog::StaticTextFields()
{
    return {{StaticText("Settings", "HelpTitle"), title.Get()},
            {StaticText("Settings", "GettingStartedTitle"), gettingStartedHeader.Get()},
            {StaticText("Settings", "GettingStartedText"), gettingStartedText.Get()},
            {StaticText("Settings", "WikiTitle"), wikiHeader.Get()},
            {StaticText("Settings", "WikiText"), wikiText.Get()},
            {StaticText("Settings", "ContactText"), contactText.Get()}};
}

void HelpDialog::Bind()
{
    using S = StringResource::Settings;
    using M = StringResource::Misc;
    StaticTextBinder::Bind(*this);
    for (const auto& [label, size] :
         {std::pair{title.Get(), TITLE_FONT_SIZE},
          std::pair{gettingStartedHeader.Get(), HEADER_FONT_SIZE},
          std::pair{gettingStartedText.Get(), TEXT_FONT_SIZE},
          std::pair{wikiHeader.Get(), HEADER_FONT_SIZE}, std::pair{wikiText.Get(), TEXT_FONT_SIZE},
          std::pair{contactText.Get(), TEXT_FONT_SIZE}})
    {
        if (label != nullptr)
        {
            Fit(label, std::string(label->Text()), size);
        }
    }

    const WebLinks& links = WebLinks::Installed();
    const std::string gettingStarted = links.GettingStartedUrl;
    BindLink(gettingStartedLink.Get(), S::GettingStartedLinkText, LINK_FONT_SIZE,
             IsSecureWebLink(gettingStarted),
             [gettingStarted] { Browser::Open(HelpPage(gettingStarted)); });
    const std::string wiki = links.WikiUrl;
    BindLink(wikiLink.Get(), S::WikiLinkText, LINK_FONT_SIZE, IsSecureWebLink(wiki),
             [wiki] { Browser::Open(HelpPage(wiki)); });
    const std::string email = links.Email;
    const bool hasEmail = IsMailLink(email);
    BindLink(emailButton.Get(), M::Email, LINK_FONT_SIZE, hasEmail,
             [email] { Browser::Open(email); });
    const std::string qq = links.QQ_URL;
    const bool hasQq = MiscUtil::IsCurrentLanguageChinese() && IsSecureWebLink(qq);
    BindLink(qqButton.Get(), M::QQ, LINK_FONT_SIZE, hasQq, [qq] { Browser::Open(qq); });
    // The mail and the group side by side, or the one shown in the middle.
    const bool both = hasEmail && hasQq;
    if (engine::Button* button = emailButton.Get())
    {
        button->Object().GetTransform().SetLocalPosition({both ? -SOCIAL_X : 0.0f, SOCIAL_Y, 0.0f});
    }
    if (engine::Button* button = qqButton.Get())
    {
        button->Object().GetTransform().SetLocalPosition({both ? SOCIAL_X : 0.0f, SOCIAL_Y, 0.0f});
    }
    if (engine::TextLabel* contact = contactText.Get())
    {
        contact->Object().SetActive(hasEmail || hasQq);
    }
    // A section whose link is hidden would point the player to a guide or a wiki they cannot
    // reach: its words go with the link.
    for (auto [header, text, isShown] :
         {std::tuple{gettingStartedHeader.Get(), gettingStartedText.Get(),
                     IsSecureWebLink(gettingStarted)},
          std::tuple{wikiHeader.Get(), wikiText.Get(), IsSecureWebLink(wiki)}})
    {
        for (engine::TextLabel* label : {header, text})
        {
            if (label != nullptr)
            {
                label->Object().SetActive(isShown);
            }
        }
    }
}

HelpDialog& HelpDialog::Show()
{
    Sounds::PlaySound(Sounds::HELP_SCREEN_ENTER);
    OnlineDialogParts::ShowOnCanvas(Object(), PANEL_POSITION);
    _isOpen = true;
    OpenDialog() = this;
    if (ShadeView* shade = ShadeView::ShowBehind(Object(), MiscUtil::DismissUi(this)))
    {
        _shadeView = *shade;
    }
    if (OkCancelBottomBar* bar = OkCancelBottomBar::Create())
    {
        _bottomBar = *bar;
        const engine::Handle<HelpDialog> self(*this);
        bar->LeftAction = [self]
        {
            if (HelpDialog* live = self.Get(); live != nullptr && live->_isOpen)
            {
                Sounds::PlaySound(Sounds::BUTTON_CLICK);
                UiStackManager::Pop(MAIN);
            }
        };
        bar->Show();
        if (engine::Button* ok = bar->OkButton())
        {
            ok->Object().SetActive(false);
        }
    }
    Sounds::PlayVelkinVo(Sounds::Velkin::VO_HELP);
    UiStackManager::Push(MAIN, this);
    return *this;
}

void HelpDialog::OnDismiss()
{
    _isOpen = false;
    Sounds::PlaySound(Sounds::HELP_SCREEN_EXIT);
    ScreenChrome::DismissAndTurnOff(Object(), _shadeView, _bottomBar);
}

void HelpDialog::OnGainFocus()
{
    Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void HelpDialog::OnLoseFocus()
{
    Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
}

engine::Button& HelpDialog::AddSettingsLink(engine::SceneManager& scenes,
                                            engine::SceneObject& panel)
{
    return FrontendLook::AddTextButton(scenes, panel, "HelpLink", SETTINGS_LINK_SIZE,
                                       SETTINGS_LINK_POSITION, SETTINGS_LINK_FONT_SIZE);
}

void HelpDialog::BindSettingsLink(engine::Button* link)
{
    if (link == nullptr)
    {
        return;
    }
    if (engine::TextLabel* label = FrontendLook::LabelOf(*link))
    {
        FrontendLook::FitText(*label, StringResource::Settings::INeedHelp, SETTINGS_LINK_FONT_SIZE);
    }
    link->OnClick().Clear();
    link->OnClick().Subscribe(
        []
        {
            DebounceHelper::Dedupe("HelpButton",
                                   []
                                   {
                                       Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                       if (HelpDialog* dialog = HelpDialog::Create())
                                       {
                                           dialog->Show();
                                       }
                                   });
        });
}

} // namespace game
