#include "ui/chrome/CancelRerollDeckBar.h"

#include "core/assets/Assets.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/ui/Button.h"
#include "rules/ShopUtil.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"

#include <exception>
#include <string>
#include <utility>

namespace game
{
namespace
{

constexpr float BUTTON_SPACING = 300.0f;
constexpr float COST_FONT_SIZE = 40.0f;

} // namespace

CancelRerollDeckBar* CancelRerollDeckBar::Create(std::function<void()> cancelAction,
                                                 std::function<void()> deckAction,
                                                 std::function<void()> rerollAction)
{
    CancelRerollDeckBar* bar = nullptr;
    try
    {
        bar = Assets::CoreUiAssets.CreateComponent<CancelRerollDeckBar>(TEMPLATE, true);
    }
    catch (const std::exception& error)
    {
        engine::Log::Error(std::string("bottom bar \"") + TEMPLATE + "\": " + error.what());
        return nullptr;
    }
    if (bar == nullptr)
    {
        engine::Log::Error(std::string("bottom bar: the template \"") + TEMPLATE +
                           "\" carries no CancelRerollDeckBar");
        return nullptr;
    }
    bar->Wire(bar->DeckButton(), std::move(deckAction));
    bar->Wire(bar->CancelButton(), std::move(cancelAction));
    bar->Wire(bar->RerollButton(), std::move(rerollAction));
    bar->IgnoreTimescale = true;
    return bar;
}

engine::SceneObject& CancelRerollDeckBar::BuildTemplate(engine::SceneManager& scenes)
{
    using Word = ChromeTemplates::ButtonWord;
    engine::SceneObject& root = scenes.CreateObject(TEMPLATE);
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetSizeDelta({WIDTH, HEIGHT});
    engine::Button& cancel =
        ChromeTemplates::AddButton(scenes, root, Word::Cancel, {-BUTTON_SPACING, 0.0f});
    engine::Button& reroll = ChromeTemplates::AddButton(scenes, root, Word::Reroll, {0.0f, 0.0f});
    engine::Button& deck =
        ChromeTemplates::AddButton(scenes, root, Word::Deck, {BUTTON_SPACING, 0.0f});
    // The gem sits at the left of the reroll button, its price beside it.
    if (engine::SceneObject* icon = reroll.Object().FindChild("icon"))
    {
        if (auto* iconRect = icon->GetComponent<engine::RectTransform>())
        {
            iconRect->SetAnchoredPosition({-50.0f, 0.0f});
        }
    }
    engine::SceneObject& cost = scenes.CreateObject("gem-cost", reroll.Object());
    auto& costLabel = cost.AddComponent<engine::TextLabel>();
    costLabel.GetRectTransform().SetSizeDelta({110.0f, 80.0f});
    costLabel.GetRectTransform().SetAnchoredPosition({40.0f, 0.0f});
    costLabel.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    costLabel.SetFontSize(COST_FONT_SIZE);
    costLabel.SetColor(ArtPalette::BONE);
    costLabel.SetRaycastTarget(false);

    auto& bar = root.AddComponent<CancelRerollDeckBar>();
    bar._cancelButton = &cancel;
    bar._rerollButton = &reroll;
    bar._deckButton = &deck;
    bar._gemCostText = &costLabel;
    return root;
}

CancelRerollDeckBar& CancelRerollDeckBar::Show()
{
    if (engine::TextGraphic* cost = GemCostText())
    {
        cost->SetText(std::to_string(ShopUtil::RerollCost()));
    }
    UiSpaceBottomBar::Show();
    return *this;
}

engine::Button* CancelRerollDeckBar::CancelButton() const
{
    return _cancelButton.Get();
}

engine::Button* CancelRerollDeckBar::RerollButton() const
{
    return _rerollButton.Get();
}

engine::Button* CancelRerollDeckBar::DeckButton() const
{
    return _deckButton.Get();
}

engine::TextGraphic* CancelRerollDeckBar::GemCostText() const
{
    return _gemCostText.Get();
}

void CancelRerollDeckBar::Wire(engine::Button* button, std::function<void()> action)
{
    if (button == nullptr)
    {
        return;
    }
    button->OnClick().Clear();
    const engine::Handle<CancelRerollDeckBar> bar(this);
    button->OnClick().Subscribe(
        [bar, action = std::move(action)]
        {
            if (CancelRerollDeckBar* live = bar.Get())
            {
                live->RunGuarded(action);
            }
        });
}

} // namespace game
