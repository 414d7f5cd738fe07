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
#include "ui/hud/SmallWidgets.h"

#include <string>

namespace game
{
namespace
{

constexpr engine::Vec3 NAME_POSITION{0.0f, 600.0f, 0.0f};
// The name widget is made for the interface canvas; the card's layer is drawn larger.
constexpr float NAME_SCALE = 2.0f;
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
    auto* card = ChromeTemplates::Take<BossIntroScene>(Assets::DungeonTemplatesLoader,
                                                       DungeonPrefabAssets::BossScene, "boss card");
    if (card == nullptr)
    {
        return nullptr;
    }
    card->_boss = &boss;
    card->OnDismissAction = nullptr;
    card->Bar = nullptr;
    card->_name = nullptr;
    if (ThreeLineText* name = ThreeLineText::Create(boss.FancyBossName))
    {
        if (engine::SceneObject* anchor = card->_nameAnchor.Get())
        {
            engine::SceneObject& object = name->Object();
            object.SetParent(anchor, false);
            object.GetTransform().SetLocalPosition({});
            object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            object.SetActive(true);
        }
        card->_name = name;
    }
    return &card->Sync();
}

void BossIntroScene::Recycle()
{
    if (engine::SceneObject* anchor = _nameAnchor.Get())
    {
        if (anchor->ChildCount() > 0)
        {
            engine::SceneObject& previous = anchor->Child(0);
            previous.SetActive(false);
            const ViewLocator* directory = ViewLocator::Instance();
            previous.SetParent(directory != nullptr ? &directory->Object() : nullptr, false);
        }
        anchor->GetTransform().SetLocalPosition(_originalNameAnchorPosition);
    }
    if (engine::TextGraphic* quote = Quote())
    {
        quote->Object().GetTransform().SetLocalPosition(_originalQuotePosition);
    }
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
    anchor.GetTransform().SetLocalScale({NAME_SCALE, NAME_SCALE, 1.0f});
    engine::TextGraphic& quote =
        AddLabel(scenes, root, "Quote", QUOTE_SIZE, QUOTE_FONT_SIZE, ArtPalette::BONE);
    quote.Object().GetTransform().SetLocalPosition(QUOTE_POSITION);
    auto& card = root.AddComponent<BossIntroScene>();
    card._nameAnchor = &anchor;
    card._quote = &quote;
    card._originalNameAnchorPosition = NAME_POSITION;
    card._originalQuotePosition = QUOTE_POSITION;
    ChromeTemplates::RecycleOnReuse(root, card);
    return root;
}

BossIntroScene& BossIntroScene::Sync()
{
    if (ThreeLineText* name = Name())
    {
        name->Text = _boss != nullptr ? _boss->FancyBossName : std::string();
        name->Sync();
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

ThreeLineText* BossIntroScene::Name() const
{
    return _name.Get();
}

engine::TextGraphic* BossIntroScene::Quote() const
{
    return _quote.Get();
}

} // namespace game
