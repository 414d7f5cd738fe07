#include "ui/screens/BossIntroScene.h"

#include "core/KeyboardManager.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "model/Monster.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"

#include <string>

namespace game
{
namespace
{

constexpr engine::Vec3 NAME_POSITION{0.0f, 620.0f, 0.0f};
constexpr engine::Vec2 NAME_SIZE{2600.0f, 360.0f};
constexpr float NAME_FONT_SIZE = 150.0f;
constexpr engine::Vec3 QUOTE_POSITION{0.0f, -60.0f, 0.0f};
constexpr engine::Vec2 QUOTE_SIZE{2200.0f, 420.0f};
constexpr float QUOTE_FONT_SIZE = 80.0f;

constexpr engine::Vec2 BAND_SIZE{6000.0f, 1300.0f};
constexpr engine::Vec2 BAND_POSITION{0.0f, 280.0f};

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

engine::TextGraphic& AddLabel(engine::SceneManager& scenes, engine::SceneObject& parent,
                              const char* name, engine::Vec2 size, float fontSize,
                              engine::Color color)
{
    engine::SceneObject& object = scenes.CreateObject(name, parent);
    auto& label = object.AddComponent<engine::TextLabel>();
    label.GetRectTransform().SetSizeDelta(size);
    label.SetAlignment(engine::HorizontalAlignment::Center, engine::VerticalAlignment::Middle);
    label.SetFontSize(fontSize);
    label.SetWrapping(true);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

} // namespace

BossIntroScene* BossIntroScene::Create(Monster& boss)
{
    auto* card = ChromeTemplates::Take<BossIntroScene>(Assets::DungeonPrefabsLoader,
                                                       DungeonPrefabAssets::BossScene, "boss card");
    if (card == nullptr)
    {
        return nullptr;
    }
    card->_boss = &boss;
    card->OnDismissAction = nullptr;
    card->Bar = nullptr;
    // A reused card starts from where its texts rest.
    if (engine::SceneObject* anchor = card->_nameAnchor.Get())
    {
        anchor->GetTransform().SetLocalPosition(card->_originalNameAnchorPosition);
    }
    if (engine::TextGraphic* quote = card->Quote())
    {
        quote->Object().GetTransform().SetLocalPosition(card->_originalQuotePosition);
    }
    return &card->Sync();
}

engine::SceneObject& BossIntroScene::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::BossScene);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    // A dark band across the screen, so that the words read over whatever the board shows.
    engine::SceneObject& band = scenes.CreateObject("Band", root);
    auto& backing = band.AddComponent<engine::Image>();
    backing.SetColor(ArtPalette::INK.WithAlpha(0.85f));
    backing.GetRectTransform().SetSizeDelta(BAND_SIZE);
    backing.GetRectTransform().SetAnchoredPosition(BAND_POSITION);
    backing.SetRaycastTarget(false);
    engine::SceneObject& anchor = scenes.CreateObject("NameAnchor", root);
    anchor.GetTransform().SetLocalPosition(NAME_POSITION);
    engine::TextGraphic& name =
        AddLabel(scenes, anchor, "Name", NAME_SIZE, NAME_FONT_SIZE, ArtPalette::BRASS);
    engine::TextGraphic& quote =
        AddLabel(scenes, root, "Quote", QUOTE_SIZE, QUOTE_FONT_SIZE, ArtPalette::BONE);
    quote.Object().GetTransform().SetLocalPosition(QUOTE_POSITION);
    auto& card = root.AddComponent<BossIntroScene>();
    card._nameAnchor = &anchor;
    card._name = &name;
    card._quote = &quote;
    card._originalNameAnchorPosition = NAME_POSITION;
    card._originalQuotePosition = QUOTE_POSITION;
    return root;
}

BossIntroScene& BossIntroScene::Sync()
{
    if (engine::TextGraphic* name = Name())
    {
        name->SetText(_boss != nullptr ? _boss->FancyBossName : std::string());
    }
    if (engine::TextGraphic* quote = Quote())
    {
        quote->SetText(_boss != nullptr ? _boss->Quote : std::string());
    }
    return *this;
}

BossIntroScene& BossIntroScene::Show()
{
    engine::SceneObject& object = Object();
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (engine::SceneObject* mainUi = directory->MainUi.Get())
        {
            object.SetParent(mainUi, false);
        }
    }
    object.GetTransform().SetLocalPosition({});
    object.SetActive(true);
    object.SetAsLastSibling();
    _isOpen = true;
    engine::Tweens& tweens = Scenes().GetEngine().GetTweens();
    const engine::Vec3 away{0.0f, SLIDE_DISTANCE, 0.0f};
    if (engine::SceneObject* anchor = _nameAnchor.Get())
    {
        anchor->GetTransform().SetLocalPosition(_originalNameAnchorPosition + away);
        engine::LocalMoveTo(tweens, *anchor, _originalNameAnchorPosition, SLIDE_SECONDS)
            .SetEase(engine::Ease::InQuad);
    }
    if (engine::TextGraphic* quote = Quote())
    {
        quote->Object().GetTransform().SetLocalPosition(_originalQuotePosition - away);
        engine::LocalMoveTo(tweens, quote->Object(), _originalQuotePosition, SLIDE_SECONDS)
            .SetEase(engine::Ease::InQuad);
    }
    UiStackManager::Push(MAIN, this);
    return *this;
}

void BossIntroScene::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    if (const std::function<void()> action = std::move(OnDismissAction))
    {
        OnDismissAction = nullptr;
        action();
    }
    Object().SetActive(false);
}

void BossIntroScene::OnGainFocus()
{
    if (OkCancelBottomBar* bar = Bar.Get())
    {
        bar->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void BossIntroScene::OnLoseFocus()
{
    if (OkCancelBottomBar* bar = Bar.Get())
    {
        bar->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

void BossIntroScene::OnKeyPress(engine::KeyCode /*keyCode*/)
{
    if (_isOpen && KeyboardManager::Instance().IsConfirmButtonTapped() &&
        UiStackManager::Peek(MAIN) == this)
    {
        UiStackManager::Pop(MAIN);
    }
}

engine::TextGraphic* BossIntroScene::Name() const
{
    return _name.Get();
}

engine::TextGraphic* BossIntroScene::Quote() const
{
    return _quote.Get();
}

} // namespace game
