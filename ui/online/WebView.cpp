#include "ui/online/WebView.h"

#include "core/MiscUtil.h"
#include "core/UiStackManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectMask.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "text/TextCase.h"
#include "text/strings/Errors.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/ScreenChrome.h"
#include "ui/online/OnlineDialogParts.h"

#include <algorithm>
#include <optional>

namespace game
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// Sizes in the interface canvas's units (1920 by 1080).
constexpr engine::Vec2 PANEL_SIZE{1500.0f, 860.0f};
// Raised above the middle of the canvas, clear of the bottom bar.
constexpr engine::Vec3 DIALOG_POSITION{0.0f, 50.0f, 0.0f};
constexpr float TEXT_WIDTH = 1380.0f;
constexpr float TITLE_HEIGHT = 80.0f;
constexpr float VIEWPORT_HEIGHT = 720.0f;
constexpr float CONTENT_FONT_SIZE = 28.0f;
// The least height of the text's rectangle; a longer text makes it as tall as itself. The text
// is laid out from the top of it.
constexpr float CONTENT_HEIGHT = 6000.0f;

} // namespace

engine::SceneObject& WebView::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::WebView);
    OnlineDialogParts::AddPanel(root, PANEL_SIZE);
    auto& view = root.AddComponent<WebView>();
    view.Title =
        OnlineDialogParts::AddLabel(scenes, root, "Title", {TEXT_WIDTH, TITLE_HEIGHT},
                                    {0.0f, PANEL_SIZE.y / 2.0f - 50.0f}, 50.0f, ArtPalette::GOLD);
    engine::SceneObject& viewport = scenes.CreateObject("ScrollRect", root);
    auto& viewportRect = viewport.AddComponent<engine::RectTransform>();
    viewportRect.SetSizeDelta({TEXT_WIDTH, VIEWPORT_HEIGHT});
    viewportRect.SetAnchoredPosition({0.0f, -40.0f});
    viewport.AddComponent<engine::RectMask>();
    auto& scroll = viewport.AddComponent<engine::ScrollView>();
    scroll.SetHorizontal(false);
    engine::TextLabel& content = OnlineDialogParts::AddLabel(
        scenes, viewport, "Content", {TEXT_WIDTH, CONTENT_HEIGHT}, {}, CONTENT_FONT_SIZE,
        ArtPalette::BONE, engine::HorizontalAlignment::Left);
    content.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Top);
    content.SetWrapping(true);
    content.SetRichText(false);
    // The text takes the pointer, so that a drag or the wheel over it reaches the scroll view
    // (the viewport itself draws nothing for the pointer to hit).
    content.SetRaycastTarget(true);
    scroll.SetContent(&content.GetRectTransform());
    view.Content = content;
    view.ScrollRect = scroll;
    return root;
}

WebView* WebView::Show(const std::string& title, const std::string& content)
{
    auto* view = ChromeTemplates::Take<WebView>(Assets::CoreUiAssets, CoreUiAssetsLoader::WebView,
                                                "web-text panel");
    if (view == nullptr)
    {
        return nullptr;
    }
    view->_download.Drop();
    UiStackManager::Push(MAIN, view);
    view->_isOpen = true;
    OnlineDialogParts::ShowOnCanvas(view->Object(), DIALOG_POSITION);
    if (ShadeView* shade = ShadeView::ShowBehind(view->Object(), MiscUtil::DismissUi(view)))
    {
        view->Shade = *shade;
    }
    if (OkCancelBottomBar* bar = OkCancelBottomBar::Create())
    {
        view->BottomBar = *bar;
        const engine::Handle<WebView> self(*view);
        bar->LeftAction = [self]
        {
            if (WebView* live = self.Get(); live != nullptr && live->_isOpen)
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
    if (engine::TextGraphic* text = view->Title.Get())
    {
        text->SetText(TextCase::ToUpper(title));
    }
    view->SetContent(content);
    return view;
}

WebView* WebView::ShowDownloaded(const std::string& title, const std::string& url)
{
    WebView* view = Show(title, "");
    if (view == nullptr)
    {
        return nullptr;
    }
    const engine::Handle<WebView> self(*view);
    view->_download.Get(url,
                        [self](std::optional<std::string> text)
                        {
                            if (WebView* live = self.Get(); live != nullptr && live->_isOpen)
                            {
                                live->SetContent(text.has_value()
                                                     ? *text
                                                     : StringResource::Errors::CHALLENGE_API_ERROR);
                            }
                        });
    return view;
}

void WebView::SetContent(const std::string& content)
{
    engine::TextGraphic* text = Content.Get();
    if (text == nullptr)
    {
        return;
    }
    // Downloaded text is shown as it is: no markup is read in it.
    text->SetText(content + std::string(TRAILING_NEWLINES, '\n'));
    // The scrolled rectangle holds the whole text, however long the notes grow.
    engine::RectTransform& rect = text->GetRectTransform();
    rect.SetSizeDelta({TEXT_WIDTH, std::max(CONTENT_HEIGHT, text->Layout().Size().y)});
    text->Object().SetActive(false);
    const engine::Handle<WebView> self(*this);
    Scenes()
        .GetEngine()
        .GetTweens()
        .DelayedCall(SETTLE_SECONDS,
                     [self]
                     {
                         WebView* live = self.Get();
                         if (live == nullptr || live->Content.Get() == nullptr)
                         {
                             return;
                         }
                         // The panel opens on the first lines.
                         if (engine::ScrollView* scroll = live->ScrollRect.Get())
                         {
                             scroll->SetVerticalNormalizedPosition(1.0f);
                         }
                         live->Content->Object().SetActive(true);
                     })
        .SetIgnoreTimeScale();
}

void WebView::OnDismiss()
{
    _isOpen = false;
    _download.Drop();
    ScreenChrome::DismissAndTurnOff(Object(), Shade, BottomBar);
}

void WebView::OnGainFocus()
{
    ScreenChrome::ShowBar(BottomBar.Get(), true);
}

void WebView::OnLoseFocus()
{
    ScreenChrome::ShowBar(BottomBar.Get(), false);
}

} // namespace game
