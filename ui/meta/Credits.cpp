#include "ui/meta/Credits.h"

#include "audio/Sounds.h"
#include "core/Browser.h"
#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Preferences.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/Image.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "profile/WebLinks.h"
#include "text/StaticTextBinder.h"
#include "text/TextCase.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/FrontendLook.h"
#include "ui/frontend/FrontendRoutes.h"
#include "ui/frontend/FrontendScreens.h"
#include "ui/online/OnlineDialogParts.h"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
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
constexpr float COLUMN_X = 370.0f;
constexpr engine::Vec2 HEADING_SIZE{680.0f, 50.0f};
constexpr float HEADING_FONT_SIZE = 30.0f;
constexpr engine::Vec2 NAME_SIZE{560.0f, 60.0f};
constexpr engine::Vec2 LIBRARIES_SIZE{680.0f, 110.0f};
constexpr float NAME_FONT_SIZE = 36.0f;
constexpr float LIBRARIES_FONT_SIZE = 30.0f;
constexpr float FIRST_ROW_Y = 250.0f;
constexpr float ROW_STEP = 165.0f;
constexpr float NAME_DROP = 62.0f;

// One credited block: its heading, the names under it and, for a name with a page, the index
// of its link.
struct Credit
{
    // The heading's key among the catalogue's miscellaneous texts.
    std::string_view heading;
    const char* names;
    std::optional<std::size_t> link;
    bool isRight;
    int row;
    // The libraries: a long line, wrapped in a smaller type.
    bool isList = false;
};

const Credit* CreditTable()
{
    static const Credit credits[CreditsContent::HEADING_COUNT] = {
        {"ProducedBy", "Ninecell Workshop", 0, false, 0},
        {"Programming", "Oren Vasko", 1, false, 1},
        {"Art", "Ilse Marrow", 2, false, 2},
        {"Sound", "Teodor Lusk", 3, false, 3},
        {"Writing", "Maren Holt", std::nullopt, true, 0},
        {"Voice", "Caspian Rook", 4, true, 1},
        {"BuiltWith",
         "SDL2  \xC2\xB7  SDL2_ttf  \xC2\xB7  SDL2_image  \xC2\xB7  Cairo\nfontconfig  \xC2\xB7  "
         "nlohmann-json  \xC2\xB7  libcurl",
         std::nullopt, true, 2, true},
    };
    return credits;
}

engine::Vec2 HeadingAt(const Credit& credit)
{
    return {credit.isRight ? COLUMN_X : -COLUMN_X,
            FIRST_ROW_Y - ROW_STEP * static_cast<float>(credit.row)};
}

// A credited page opens only from a configured secure web address.
bool IsCreditLink(const std::string& url)
{
    return url.starts_with("https://") && WebLinks::IsOpenable(url);
}

// The menu's routes as installed before, with the credits entry shown and opening the panel.
class CreditsRoutes final : public ForwardingRoutes
{
public:
    using ForwardingRoutes::ForwardingRoutes;

    bool HasCredits() const override { return true; }
    void ShowCredits() override
    {
        if (Credits* credits = Credits::Create())
        {
            credits->Show();
        }
    }
};

} // namespace

void CreditsContent::Bind(const engine::Preferences* preferences)
{
    StaticTextBinder::Bind(*this);
    // The title and the headings are shown in capitals.
    FrontendLook::Refit(Title.Get(), TITLE_FONT_SIZE, true);
    for (std::size_t i = 0; i < HEADING_COUNT; ++i)
    {
        FrontendLook::Refit(Headings[i].Get(), HEADING_FONT_SIZE, true);
    }
    for (std::size_t i = 0; i < LINK_COUNT; ++i)
    {
        const std::string url =
            preferences != nullptr ? preferences->GetString(LINK_PREFERENCES[i]) : std::string();
        const bool shown = IsCreditLink(url);
        _addresses[i] = shown ? url : std::string();
        if (engine::Button* link = Links[i].Get())
        {
            link->OnClick().Clear();
            if (shown)
            {
                link->OnClick().Subscribe(
                    [url]
                    {
                        Sounds::PlaySound(Sounds::BUTTON_CLICK);
                        Browser::Open(url);
                    });
            }
            link->Object().SetActive(shown);
        }
        if (engine::TextLabel* plain = PlainNames[i].Get())
        {
            plain->Object().SetActive(!shown);
        }
    }
}

std::size_t CreditsContent::ShownLinkCount() const
{
    std::size_t shown = 0;
    for (const std::string& address : _addresses)
    {
        shown += address.empty() ? 0 : 1;
    }
    return shown;
}

engine::Button* CreditsContent::Link(std::size_t index) const
{
    return index < LINK_COUNT ? Links[index].Get() : nullptr;
}

std::vector<StaticTextField> CreditsContent::StaticTextFields()
{
    std::vector<StaticTextField> fields = {{StaticText("Misc", "IntroCreditsButton"), Title.Get()}};
    const Credit* credits = CreditTable();
    for (std::size_t i = 0; i < HEADING_COUNT; ++i)
    {
        fields.push_back({StaticText("Misc", credits[i].heading), Headings[i].Get()});
    }
    return fields;
}

engine::TextLabel* CreditsContent::Heading(std::size_t index) const
{
    return index < HEADING_COUNT ? Headings[index].Get() : nullptr;
}

Credits* Credits::Create()
{
    auto* credits = ChromeTemplates::Take<Credits>(Assets::PreDungeonAssetsLoader,
                                                   PreDungeonAssets::Credits, "credits");
    if (credits == nullptr)
    {
        return nullptr;
    }
    credits->Object().SetActive(false);
    if (CreditsContent* content = credits->Content())
    {
        content->Bind(FrontendScreens::Preferences());
    }
    return credits;
}

engine::SceneObject& Credits::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(PreDungeonAssets::Credits);
    OnlineDialogParts::AddPanel(root, PANEL_SIZE);
    root.AddComponent<Credits>();
    auto& content = root.AddComponent<CreditsContent>();
    content.Title = &FrontendLook::AddLabel(scenes, root, "Title", TITLE_SIZE, {0.0f, TITLE_Y},
                                            TITLE_FONT_SIZE, ArtPalette::GOLD);
    const Credit* credits = CreditTable();
    for (std::size_t i = 0; i < CreditsContent::HEADING_COUNT; ++i)
    {
        const Credit& credit = credits[i];
        const engine::Vec2 at = HeadingAt(credit);
        content.Headings[i] = &FrontendLook::AddLabel(scenes, root, "Heading", HEADING_SIZE, at,
                                                      HEADING_FONT_SIZE, ArtPalette::BRASS);
        const engine::Vec2 nameAt{at.x, at.y - NAME_DROP};
        if (!credit.link.has_value())
        {
            const engine::Vec2 size = credit.isList ? LIBRARIES_SIZE : NAME_SIZE;
            const float fontSize = credit.isList ? LIBRARIES_FONT_SIZE : NAME_FONT_SIZE;
            engine::TextLabel& names = FrontendLook::AddLabel(
                scenes, root, "Names", size, {nameAt.x, nameAt.y - (size.y - NAME_SIZE.y) / 2.0f},
                fontSize, ArtPalette::BONE);
            names.SetWrapping(true);
            FrontendLook::FitText(names, credit.names, fontSize);
            continue;
        }
        const std::size_t link = *credit.link;
        engine::TextLabel& plain = FrontendLook::AddLabel(scenes, root, "Name", NAME_SIZE, nameAt,
                                                          NAME_FONT_SIZE, ArtPalette::BONE);
        FrontendLook::FitText(plain, credit.names, NAME_FONT_SIZE);
        content.PlainNames[link] = &plain;
        engine::Button& button =
            FrontendLook::AddTextButton(scenes, root, "Link", NAME_SIZE, nameAt, NAME_FONT_SIZE);
        if (engine::TextLabel* label = FrontendLook::LabelOf(button))
        {
            FrontendLook::FitText(*label, credit.names, NAME_FONT_SIZE);
        }
        content.Links[link] = &button;
    }
    return root;
}

void Credits::Register(engine::AssetCatalog& catalog)
{
    catalog.AddTemplate(
        Assets::PreDungeonAssetsLoader.BUNDLE_KEY(), PreDungeonAssets::Credits,
        [](engine::SceneManager& scenes, const engine::AssetPack&) -> engine::SceneObject&
        { return BuildTemplate(scenes); });
}

void Credits::InstallRoute()
{
    ForwardingRoutes::InstallOver<CreditsRoutes>();
}

void Credits::UninstallRoute()
{
    ForwardingRoutes::Uninstall<CreditsRoutes>();
}

CreditsContent* Credits::Content() const
{
    return Object().GetComponent<CreditsContent>();
}

Credits& Credits::Show()
{
    OnlineDialogParts::ShowOnCanvas(Object(), PANEL_POSITION);
    _isOpen = true;
    if (ShadeView* shade = ShadeView::ShowBehind(Object(), MiscUtil::DismissUi(this)))
    {
        Shade = *shade;
    }
    if (OkCancelBottomBar* bar = OkCancelBottomBar::Create())
    {
        Bar = *bar;
        const engine::Handle<Credits> self(*this);
        bar->LeftAction = [self]
        {
            if (Credits* live = self.Get(); live != nullptr && live->_isOpen)
            {
                UiStackManager::Pop(MAIN);
            }
        };
        bar->Show();
        if (engine::Button* ok = bar->OkButton())
        {
            ok->Object().SetActive(false);
        }
    }
    UiStackManager::Push(MAIN, this);
    Sounds::PlaySound(Sounds::NOTES_OPEN);
    return *this;
}

void Credits::Dismiss()
{
    _isOpen = false;
    ScreenChrome::Dismiss(Shade, Bar);
    Sounds::PlaySound(Sounds::NOTES_CLOSE);
    Object().SetActive(false);
}

void Credits::OnGainFocus()
{
    ScreenChrome::ShowBar(Bar.Get(), true);
}

void Credits::OnLoseFocus()
{
    ScreenChrome::ShowBar(Bar.Get(), false);
}

} // namespace game
