#include "ui/online/SocialOverlay.h"

#include "audio/Sounds.h"
#include "core/Browser.h"
#include "core/MiscUtil.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "profile/WebLinks.h"
#include "text/StaticTextBinder.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/online/OnlineDialogParts.h"
#include "ui/online/WebView.h"

namespace game
{
namespace
{

constexpr engine::Vec2 BUTTON_SIZE{220.0f, 56.0f};
constexpr float BUTTON_GAP = 14.0f;
constexpr engine::Vec2 ICON_SIZE{40.0f, 40.0f};
// The bottom-right corner of the interface canvas, clear of the menu column.
constexpr engine::Vec2 CORNER{-140.0f, 60.0f};
constexpr float CAPTION_SIZE = 28.0f;

struct Parts
{
    engine::Button* button;
    engine::TextGraphic* caption;
    engine::Image* icon;
};

Parts AddLinkButton(engine::SceneManager& scenes, engine::SceneObject& parent, const char* name,
                    float y, bool withIcon)
{
    engine::SceneObject& object = scenes.CreateObject(name, parent);
    auto& face = object.AddComponent<engine::Image>();
    face.SetColor(ArtPalette::SLATE_LIGHT);
    face.GetRectTransform().SetSizeDelta(BUTTON_SIZE);
    face.GetRectTransform().SetAnchoredPosition({0.0f, y});
    auto& button = object.AddComponent<engine::Button>();
    const float textLeft = withIcon ? ICON_SIZE.x : 0.0f;
    engine::TextLabel& caption = OnlineDialogParts::AddLabel(
        scenes, object, "label", {BUTTON_SIZE.x - textLeft - 16.0f, BUTTON_SIZE.y},
        {textLeft / 2.0f, 0.0f}, CAPTION_SIZE, ArtPalette::BONE);
    engine::Image* icon = nullptr;
    if (withIcon)
    {
        engine::SceneObject& iconObject = scenes.CreateObject("icon", object);
        icon = &iconObject.AddComponent<engine::Image>();
        icon->SetColor(ArtPalette::BONE);
        icon->SetRaycastTarget(false);
        icon->GetRectTransform().SetSizeDelta(ICON_SIZE);
        icon->GetRectTransform().SetAnchoredPosition(
            {-BUTTON_SIZE.x / 2.0f + ICON_SIZE.x / 2.0f + 10.0f, 0.0f});
    }
    return {&button, &caption, icon};
}

} // namespace

SocialOverlay& SocialOverlay::Build(engine::SceneManager& scenes, engine::SceneObject& canvas)
{
    engine::SceneObject& root = scenes.CreateObject("social overlay", canvas);
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({1.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    rect.SetAnchoredPosition(CORNER);
    auto& overlay = root.AddComponent<SocialOverlay>();
    const float step = BUTTON_SIZE.y + BUTTON_GAP;
    const Parts chat = AddLinkButton(scenes, root, "DiscordButton", 0.0f, true);
    const Parts roadmap = AddLinkButton(scenes, root, "RoadmapButton", step, false);
    const Parts notes = AddLinkButton(scenes, root, "PatchNotesButton", 2.0f * step, false);
    overlay.DiscordButton = *chat.button;
    overlay.DiscordText = *chat.caption;
    overlay.DiscordIcon = *chat.icon;
    overlay.RoadmapButton = *roadmap.button;
    overlay.RoadmapText = *roadmap.caption;
    overlay.PatchNotesButton = *notes.button;
    overlay.PatchNotesText = *notes.caption;
    StaticTextBinder::Bind(overlay);
    const engine::Handle<SocialOverlay> self(overlay);
    const std::pair<engine::Button*, void (SocialOverlay::*)()> actions[] = {
        {chat.button, &SocialOverlay::GoDiscord},
        {notes.button, &SocialOverlay::GoPatchNotes},
        {roadmap.button, &SocialOverlay::GoRoadmap}};
    for (const auto& [button, action] : actions)
    {
        button->OnClick().Clear();
        button->OnClick().Subscribe(
            [self, action = action]
            {
                if (SocialOverlay* live = self.Get())
                {
                    (live->*action)();
                }
            });
    }
    _instance = &overlay;
    root.SetActive(false);
    Rebind();
    Sync();
    return overlay;
}

void SocialOverlay::OnDestroy()
{
    if (_instance == this)
    {
        _instance = nullptr;
    }
}

std::string SocialOverlay::ChatAddress()
{
    const WebLinks& links = WebLinks::Installed();
    return MiscUtil::IsCurrentLanguageChinese() ? links.QQ_URL : links.DISCORD_URL;
}

void SocialOverlay::Show()
{
    SocialOverlay* overlay = _instance;
    if (overlay == nullptr)
    {
        return;
    }
    const WebLinks& links = WebLinks::Installed();
    const std::pair<engine::Button*, bool> buttons[] = {
        {overlay->DiscordButton.Get(), WebLinks::IsOpenable(ChatAddress())},
        {overlay->PatchNotesButton.Get(), WebLinks::IsOpenable(links.PATCH_NOTES)},
        {overlay->RoadmapButton.Get(), WebLinks::IsOpenable(links.ROAD_MAP)}};
    for (const auto& [button, shown] : buttons)
    {
        if (button != nullptr)
        {
            button->Object().SetActive(shown);
        }
    }
    overlay->Object().SetActive(MiscUtil::IsLandscape());
    overlay->Object().SetAsLastSibling();
}

bool SocialOverlay::IsShown()
{
    return _instance != nullptr && _instance->Object().IsActiveSelf();
}

void SocialOverlay::Hide()
{
    if (_instance != nullptr)
    {
        _instance->Object().SetActive(false);
    }
}

void SocialOverlay::Sync()
{
    SocialOverlay* overlay = _instance;
    if (overlay == nullptr)
    {
        return;
    }
    const bool chinese = MiscUtil::IsCurrentLanguageChinese();
    if (engine::TextGraphic* caption = overlay->DiscordText.Get())
    {
        caption->SetText(chinese ? StringResource::Misc::QQ : StringResource::Misc::Discord);
    }
    if (engine::Image* icon = overlay->DiscordIcon.Get())
    {
        icon->SetSprite(chinese ? ChromeTemplates::CoreSprite("qq") : nullptr);
        icon->Object().SetActive(chinese);
    }
}

void SocialOverlay::Rebind()
{
    SocialOverlay* overlay = _instance;
    if (overlay == nullptr)
    {
        return;
    }
    if (engine::TextGraphic* notes = overlay->PatchNotesText.Get())
    {
        notes->SetText(StringResource::Misc::PatchNotes);
    }
    if (engine::TextGraphic* roadmap = overlay->RoadmapText.Get())
    {
        roadmap->SetText(StringResource::Misc::Roadmap);
    }
}

void SocialOverlay::GoDiscord()
{
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    Browser::Open(ChatAddress());
}

void SocialOverlay::GoPatchNotes()
{
    WebView::ShowDownloaded(StringResource::Misc::PatchNotes, WebLinks::Installed().PATCH_NOTES);
}

void SocialOverlay::GoRoadmap()
{
    WebView::ShowDownloaded(StringResource::Misc::Roadmap, WebLinks::Installed().ROAD_MAP);
}

std::vector<StaticTextField> SocialOverlay::StaticTextFields()
{
    return {{StaticText("Misc", "PatchNotes"), PatchNotesText.Get()},
            {StaticText("Misc", "Roadmap"), RoadmapText.Get()}};
}

} // namespace game
