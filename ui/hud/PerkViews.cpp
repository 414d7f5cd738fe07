#include "ui/hud/PerkViews.h"

#include "audio/AudioHost.h"
#include "audio/CombatSnapshot.h"
#include "audio/Sounds.h"
#include "content/TileFactory.h"
#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/KeyboardManager.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/AssetManager.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/assets/AssetPack.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/LayoutGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Trait.h"
#include "presenters/TileToolTip.h"
#include "presenters/TitleBannerPresenter.h"
#include "presenters/TopBar.h"
#include "rules/DungeonUtil.h"
#include "rules/TileUtil.h"
#include "text/Colors.h"
#include "text/TextCase.h"
#include "text/strings/Misc.h"
#include "ui/art/ArtPalette.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ShadeView.h"
#include "ui/dungeon/BoardView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/UiSpaceTopBar.h"

#include <algorithm>
#include <exception>
#include <string>

namespace game
{
namespace
{

using engine::SceneManager;
using engine::SceneObject;
using engine::Vec2;

constexpr Vec2 SCREEN_SIZE{1100.0f, 820.0f};
// Space kept above and below the rows, and the shortest sheet (a hero with one perk or none).
constexpr float SHEET_MARGIN = 80.0f;
constexpr float MIN_SHEET_HEIGHT = 400.0f;
constexpr float ROW_WIDTH = 980.0f;

SceneObject& Part(SceneManager& scenes, SceneObject& parent, std::string name, Vec2 size,
                  Vec2 position)
{
    SceneObject& child = scenes.CreateObject(std::move(name), parent);
    auto& rect = child.AddComponent<engine::RectTransform>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return child;
}

engine::Image& Face(SceneObject& object, const engine::Sprite* sprite, engine::Color color)
{
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

const engine::Sprite* TraitSprite(const std::string& name)
{
    try
    {
        return AssetManager::Instance()
            .Asset(Assets::TraitAssetLoader.BUNDLE_KEY())
            .FindSprite(name);
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
}

Hero* ShownHero()
{
    if (DungeonState* dungeon = CurrentRun::Dungeon();
        dungeon != nullptr && dungeon->Hero != nullptr)
    {
        return dungeon->Hero.get();
    }
    GameState* meta = CurrentRun::Meta();
    return meta != nullptr ? meta->Hero.get() : nullptr;
}

// A sticker comes from one pool for the board, the perk bar and the perk list: only on the
// board does it take taps and pointing of its own.
void SetOnBoard(TraitStickerView& sticker, bool onBoard)
{
    SceneObject& object = sticker.Object();
    auto* hit = object.GetComponent<engine::Image>();
    if (hit == nullptr && onBoard)
    {
        hit = &object.AddComponent<engine::Image>();
        hit->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    }
    auto* tap = object.GetComponent<ShowPerkListWhenTapped>();
    tap = tap == nullptr && onBoard ? &object.AddComponent<ShowPerkListWhenTapped>() : tap;
    auto* point = object.GetComponent<PerkTooltipBehavior>();
    point = point == nullptr && onBoard ? &object.AddComponent<PerkTooltipBehavior>() : point;
    for (engine::Component* part :
         {static_cast<engine::Component*>(hit), static_cast<engine::Component*>(tap),
          static_cast<engine::Component*>(point)})
    {
        if (part != nullptr)
        {
            part->SetEnabled(onBoard);
        }
    }
}

SceneObject* BoardStickerRow()
{
    const BoardView* board = DungeonViews::Board();
    return board != nullptr ? board->TraitStickerLayoutRoot() : nullptr;
}

void OpenDetails()
{
    if (PerkDetailScreen* screen = PerkDetailScreen::Create())
    {
        screen->Show();
    }
}

} // namespace

// ---- the sticker ----

SceneObject& TraitStickerView::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(TraitAssets::TraitStickerView);
    root.AddComponent<engine::RectTransform>().SetSize({SIZE, SIZE});
    SceneObject& body = Part(scenes, root, "sticker", {SIZE, SIZE}, {});
    auto& view = root.AddComponent<TraitStickerView>();
    view.StickerFrame = Face(Part(scenes, body, "frame", {SIZE, SIZE}, {}),
                             ChromeTemplates::CoreSprite("panel"), engine::Color::White());
    view.TintableBackground = Face(Part(scenes, body, "ground", {SIZE * 0.84f, SIZE * 0.84f}, {}),
                                   nullptr, engine::Color::White());
    view.Icon = Face(Part(scenes, body, "icon", {SIZE * 0.7f, SIZE * 0.7f}, {}),
                     ChromeTemplates::CoreSprite("perk_icon"), engine::Color::White());
    return root;
}

TraitStickerView* TraitStickerView::Create()
{
    auto* sticker = ChromeTemplates::Take<TraitStickerView>(
        Assets::TraitAssetLoader, TraitAssets::TraitStickerView, "perk sticker");
    if (sticker != nullptr)
    {
        if (auto* rect = sticker->Object().GetComponent<engine::RectTransform>())
        {
            rect->SetSizeDelta({SIZE, SIZE});
        }
    }
    return sticker;
}

Trait* TraitStickerView::GetTrait() const
{
    return dynamic_cast<Trait*>(Data());
}

void TraitStickerView::Attach(ViewModel* data)
{
    View::Attach(data);
    Sync();
}

void TraitStickerView::Sync()
{
    const Trait* trait = GetTrait();
    if (trait == nullptr)
    {
        return;
    }
    if (engine::Image* icon = Icon.Get())
    {
        if (const engine::Sprite* sprite = TraitSprite(trait->TraitAssetPath))
        {
            icon->SetSprite(sprite);
        }
        icon->SetColor(engine::Color::White());
    }
    const bool isSpent = trait->Effect != nullptr && !trait->Effect->CanThisTileActivate(nullptr);
    if (engine::Image* ground = TintableBackground.Get())
    {
        ground->SetColor(isSpent ? engine::Color::Black() : trait->Color);
    }
    if (engine::Image* frame = StickerFrame.Get())
    {
        frame->SetColor(isSpent ? engine::Color::Black() : engine::Color::White());
    }
}

void TraitStickerView::OnStart()
{
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

void TraitStickerView::OnLateUpdate()
{
    if (GetTransform().LocalEulerAngles().z != 0.0f)
    {
        GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
}

// ---- the detail list ----

SceneObject& PerkDetailRow::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(TraitAssets::PerkDetailRow);
    root.AddComponent<engine::RectTransform>().SetSize({ROW_WIDTH, HEIGHT});
    auto& row = root.AddComponent<PerkDetailRow>();
    row.StampAnchor =
        Part(scenes, root, "stamp", {HEIGHT, HEIGHT}, {-ROW_WIDTH / 2.0f + HEIGHT / 2.0f, 0.0f});
    auto& name =
        Part(scenes, root, "name", {ROW_WIDTH - HEIGHT - 20.0f, 50.0f}, {HEIGHT / 2.0f, 45.0f})
            .AddComponent<engine::TextLabel>();
    name.SetFontSize(40.0f);
    name.SetColor(Colors::Text::DarkBrownText);
    name.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Middle);
    row.Name = name;
    auto& description = Part(scenes, root, "description", {ROW_WIDTH - HEIGHT - 20.0f, 90.0f},
                             {HEIGHT / 2.0f, -25.0f})
                            .AddComponent<engine::RichTextLabel>();
    description.SetFontSize(30.0f);
    description.SetColor(Colors::Text::DarkBrownText);
    description.SetWrapping(true);
    description.SetAlignment(engine::HorizontalAlignment::Left, engine::VerticalAlignment::Top);
    row.Description = description;
    ChromeTemplates::RecycleOnReuse(root, row);
    return root;
}

void PerkDetailRow::Recycle()
{
    if (SceneObject* anchor = StampAnchor.Get(); anchor != nullptr && anchor->ChildCount() > 0)
    {
        SceneObject& old = anchor->Child(0);
        old.SetActive(false);
        old.SetParent(nullptr, false);
    }
    _shown = nullptr;
}

void PerkDetailRow::Sync(const Trait& trait)
{
    if (engine::TextGraphic* name = Name.Get())
    {
        name->SetText(TextCase::ToUpper(trait.Name));
    }
    if (engine::RichTextLabel* description = Description.Get())
    {
        description->SetText(trait.GetDescription());
    }
    // The list shows each perk fresh, never spent. A perk no builder knows gets a row without
    // a sticker.
    _shown = TileFactory::PerkById(trait.Id);
    if (_shown == nullptr)
    {
        engine::Log::Error("perk row without a sticker: no perk \"" + trait.Id + "\"");
        return;
    }
    TraitStickerView* sticker = TraitStickerView::Create();
    if (sticker == nullptr)
    {
        return;
    }
    SetOnBoard(*sticker, false);
    sticker->Attach(_shown.get());
    SceneObject& object = sticker->Object();
    if (SceneObject* anchor = StampAnchor.Get())
    {
        object.SetParent(anchor, false);
    }
    if (auto* rect = object.GetComponent<engine::RectTransform>())
    {
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    sticker->Sync();
    if (object.ChildCount() > 0)
    {
        object.Child(0).GetTransform().SetLocalScale({STICKER_SCALE, STICKER_SCALE, 1.0f});
        // Our sticker is drawn small: the row grows it back to fill most of its stamp.
        const float fill = STAMP_FILL * HEIGHT / (TraitStickerView::SIZE * STICKER_SCALE);
        object.GetTransform().SetLocalScale({fill, fill, 1.0f});
    }
}

SceneObject& PerkDetailScreen::BuildTemplate(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject(TraitAssets::PerkDetailScreen);
    root.AddComponent<engine::RectTransform>().SetSize(SCREEN_SIZE);
    auto& group = root.AddComponent<engine::CanvasGroup>();
    Face(root, ChromeTemplates::CoreSprite("parchment"), ArtPalette::PARCHMENT);
    SceneObject& content = Part(scenes, root, "content", {ROW_WIDTH, 0.0f}, {0.0f, 0.0f});
    auto& screen = root.AddComponent<PerkDetailScreen>();
    screen.Group = group;
    screen.Rows = content;
    screen.Content = content;
    return root;
}

PerkDetailScreen* PerkDetailScreen::Instance()
{
    PerkDetailScreen* live = _instance.Get();
    return live != nullptr && !live->Object().IsBeingDestroyed() ? live : nullptr;
}

PerkDetailScreen* PerkDetailScreen::Create()
{
    PerkDetailScreen* screen = Instance();
    if (screen == nullptr)
    {
        screen = ChromeTemplates::Take<PerkDetailScreen>(
            Assets::TraitAssetLoader, TraitAssets::PerkDetailScreen, "perk details");
        _instance = screen;
    }
    if (screen != nullptr)
    {
        screen->Object().SetActive(true);
        screen->Recycle();
    }
    return screen;
}

void PerkDetailScreen::Recycle()
{
    if (engine::CanvasGroup* group = Group.Get())
    {
        group->SetAlpha(1.0f);
    }
}

PerkDetailScreen& PerkDetailScreen::Show()
{
    if (_isOpen)
    {
        return *this;
    }
    _isOpen = true;
    TitleBannerPresenter::Get().Show(TextCase::ToUpper(StringResource::Misc::Perks),
                                     TitleBannerPresenter::DEFAULT_HEIGHT);
    // The dungeon's ambience steps back while the perks are read.
    if (AudioHost::IsInstalled())
    {
        _duckAmbience = Sounds::LoopSound(Sounds::DUCK_AMBIENCES_SNAPSHOT);
        AudioHost::Get().Start(_duckAmbience);
    }
    Sounds::PlaySound(Sounds::NOTES_OPEN);
    _restoreTopBar = false;
    if (TopBar* bar = TopBar::Instance())
    {
        _restoreTopBar = bar->IsShown();
        bar->Dismiss();
    }
    _restorePerkBar = PerkBar::IsVisible();
    PerkBar::Hide();
    SceneObject& object = Object();
    if (const ViewLocator* directory = ViewLocator::Instance())
    {
        if (SceneObject* canvas = directory->UiSpaceCanvasObject())
        {
            object.SetParent(canvas, false);
        }
    }
    object.SetAsLastSibling();
    object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (auto* rect = object.GetComponent<engine::RectTransform>())
    {
        rect->SetAnchoredPosition({0.0f, 0.0f});
    }
    _shade = ShadeView::ShowBehind(object, nullptr);
    float height = 0.0f;
    if (const Hero* hero = ShownHero())
    {
        for (const auto& perk : hero->SafePerks())
        {
            if (perk == nullptr)
            {
                continue;
            }
            auto* row = ChromeTemplates::Take<PerkDetailRow>(
                Assets::TraitAssetLoader, TraitAssets::PerkDetailRow, "perk row");
            if (row == nullptr)
            {
                continue;
            }
            row->Object().SetParent(Rows.Get(), false);
            row->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            if (auto* rect = row->Object().GetComponent<engine::RectTransform>())
            {
                rect->SetAnchoredPosition({0.0f, -height});
            }
            row->Sync(*perk);
            height += PerkDetailRow::HEIGHT;
        }
    }
    // The parchment holds the hero's rows, and is no taller than a long list needs.
    const float sheet = std::clamp(height + 2.0f * SHEET_MARGIN, MIN_SHEET_HEIGHT, SCREEN_SIZE.y);
    if (auto* rect = object.GetComponent<engine::RectTransform>())
    {
        rect->SetSizeDelta({SCREEN_SIZE.x, sheet});
    }
    if (SceneObject* content = Content.Get())
    {
        if (auto* rect = content->GetComponent<engine::RectTransform>())
        {
            rect->SetSizeDelta({rect->SizeDelta().x, height * CONTENT_FACTOR});
            rect->SetAnchoredPosition(
                {0.0f, sheet / 2.0f - SHEET_MARGIN - PerkDetailRow::HEIGHT / 2.0f});
        }
    }
    OkCancelBottomBar* bar = OkCancelBottomBar::Create();
    if (bar != nullptr)
    {
        bar->LeftAction = []
        {
            DebounceHelper::Instance().Debounce(
                DISMISS_KEY, [] { UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL); });
        };
        bar->Show();
        if (engine::Button* ok = bar->OkButton())
        {
            ok->Object().SetActive(false);
        }
    }
    _okCancelBottomBar = bar;
    CombatSnapshot::Start();
    UiStackManager::Push(UiStackManager::MAIN_UI_CHANNEL, this);
    return *this;
}

std::vector<PerkDetailRow*> PerkDetailScreen::ShownRows() const
{
    std::vector<PerkDetailRow*> rows;
    if (SceneObject* parent = Rows.Get())
    {
        for (std::size_t i = 0; i < parent->ChildCount(); ++i)
        {
            SceneObject& child = parent->Child(i);
            if (auto* row = child.GetComponent<PerkDetailRow>();
                row != nullptr && child.IsActiveSelf())
            {
                rows.push_back(row);
            }
        }
    }
    return rows;
}

void PerkDetailScreen::Dismiss()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    if (ShadeView* shade = _shade.Get())
    {
        shade->Dismiss();
    }
    if (AudioHost::IsInstalled() && AudioHost::Get().IsValid(_duckAmbience))
    {
        AudioHost::Get().Stop(_duckAmbience, engine::StopMode::Immediate);
        AudioHost::Get().Release(_duckAmbience);
    }
    _duckAmbience = {};
    CombatSnapshot::Stop();
    Sounds::PlaySound(Sounds::NOTES_CLOSE);
    if (_restorePerkBar)
    {
        PerkBar::Show();
    }
    if (_restoreTopBar)
    {
        if (TopBar* bar = TopBar::Instance())
        {
            bar->Show();
        }
    }
    TitleBannerPresenter::Get().Dismiss();
    const engine::Handle<PerkDetailScreen> self(this);
    auto finish = [self]
    {
        PerkDetailScreen* live = self.Get();
        if (live == nullptr || live->_isOpen)
        {
            return;
        }
        live->_shade = nullptr;
        if (SceneObject* rows = live->Rows.Get())
        {
            for (std::size_t i = 0; i < rows->ChildCount(); ++i)
            {
                rows->Child(i).SetActive(false);
            }
        }
        live->Object().SetActive(false);
    };
    if (engine::CanvasGroup* group = Group.Get())
    {
        engine::FadeTo(Scenes().GetEngine().GetTweens(), *group, 0.0f, FADE_SECONDS)
            .OnComplete(finish);
    }
    else
    {
        finish();
    }
    if (OkCancelBottomBar* bar = _okCancelBottomBar.Get())
    {
        bar->Dismiss();
    }
    _okCancelBottomBar = nullptr;
}

void PerkDetailScreen::OnGainFocus()
{
    if (OkCancelBottomBar* bar = _okCancelBottomBar.Get())
    {
        bar->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

void PerkDetailScreen::OnLoseFocus()
{
    if (OkCancelBottomBar* bar = _okCancelBottomBar.Get())
    {
        bar->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

void PerkDetailScreen::OnDestroy()
{
    if (_isOpen)
    {
        UiStackManager::Remove(UiStackManager::MAIN_UI_CHANNEL, this);
    }
    if (_instance.Get() == this)
    {
        _instance = nullptr;
    }
}

// ---- the bar and the board stickers' behaviours ----

SceneObject& PerkBar::Build(SceneManager& scenes)
{
    SceneObject& root = scenes.CreateObject("perk-bar");
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetSizeDelta({TraitStickerView::SIZE * 3.0f, TraitStickerView::SIZE});
    auto& hit = root.AddComponent<engine::Image>();
    hit.SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    auto& bar = root.AddComponent<PerkBar>();
    _instance = bar;
    root.SetActive(false);
    return root;
}

PerkBar* PerkBar::Instance()
{
    PerkBar* live = _instance.Get();
    if (live != nullptr && !live->Object().IsBeingDestroyed())
    {
        return live;
    }
    const ViewLocator* directory = ViewLocator::Instance();
    SceneObject* canvas = directory != nullptr ? directory->UiSpaceCanvasObject() : nullptr;
    if (canvas == nullptr)
    {
        return nullptr;
    }
    SceneObject& made = Build(canvas->Manager());
    made.SetParent(canvas, false);
    return _instance.Get();
}

void PerkBar::Show()
{
    PerkBar* bar = Instance();
    if (bar == nullptr)
    {
        return;
    }
    const GameState* meta = CurrentRun::Meta();
    const bool hasPerks =
        meta != nullptr && meta->Hero != nullptr && !meta->Hero->SafePerks().empty();
    SceneObject& object = bar->Object();
    object.SetActive(hasPerks);
    if (hasPerks)
    {
        bar->FillStickers(meta->Hero->SafePerks());
    }
    object.SetAsLastSibling();
    if (auto* rect = object.GetComponent<engine::RectTransform>())
    {
        rect->SetAnchoredPosition({X, UiSpaceTopBar::TopMargin() - BELOW_TOP_MARGIN});
    }
}

void PerkBar::FillStickers(const std::vector<std::shared_ptr<Trait>>& perks)
{
    for (const auto& sticker : _stickers)
    {
        if (TraitStickerView* live = sticker.Get())
        {
            live->Detach();
            live->Object().SetActive(false);
            live->Object().SetParent(nullptr, false);
        }
    }
    _stickers.clear();
    float x = TraitStickerView::SIZE / 2.0f;
    for (const auto& perk : perks)
    {
        TraitStickerView* sticker = perk != nullptr ? TraitStickerView::Create() : nullptr;
        if (sticker == nullptr)
        {
            continue;
        }
        // The strip shows the perks; its taps are its own.
        SetOnBoard(*sticker, false);
        sticker->Object().SetParent(&Object(), false);
        sticker->Object().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        if (auto* rect = sticker->Object().GetComponent<engine::RectTransform>())
        {
            rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
            rect->SetAnchoredPosition({x, 0.0f});
        }
        sticker->Attach(perk.get());
        _stickers.emplace_back(sticker);
        x += TraitStickerView::SIZE + STICKER_GAP;
    }
    if (auto* rect = Object().GetComponent<engine::RectTransform>())
    {
        rect->SetSizeDelta(
            {std::max(x - STICKER_GAP, TraitStickerView::SIZE), TraitStickerView::SIZE});
    }
}

void PerkBar::Hide()
{
    if (PerkBar* bar = _instance.Get())
    {
        bar->Object().SetActive(false);
    }
}

bool PerkBar::IsVisible()
{
    const PerkBar* bar = _instance.Get();
    return bar != nullptr && bar->Object().IsActiveSelf();
}

void PerkBar::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    OpenDetails();
}

void PerkBar::OnDestroy()
{
    if (_instance.Get() == this)
    {
        _instance = nullptr;
    }
}

void ShowPerkListWhenTapped::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    if (!DungeonUtil::IsCurrentDungeonCompleted())
    {
        OpenDetails();
    }
}

void PerkTooltipBehavior::OnPointerEnter(const engine::PointerEventData& /*event*/)
{
    const auto* sticker = Object().GetComponent<TraitStickerView>();
    const Trait* trait = sticker != nullptr ? sticker->GetTrait() : nullptr;
    TileToolTip* tooltip = TileToolTip::Instance();
    if (InputManager::UsingMouse && trait != nullptr && tooltip != nullptr)
    {
        tooltip->Show(*trait, HOVER_SECONDS);
    }
}

void PerkTooltipBehavior::OnPointerExit(const engine::PointerEventData& /*event*/)
{
    const auto* sticker = Object().GetComponent<TraitStickerView>();
    const Trait* trait = sticker != nullptr ? sticker->GetTrait() : nullptr;
    TileToolTip* tooltip = TileToolTip::Instance();
    if (InputManager::UsingMouse && trait != nullptr && tooltip != nullptr &&
        tooltip->CurrentTitle() == TextCase::ToUpper(trait->Name))
    {
        tooltip->Dismiss(false);
    }
}

// ---- the board's row ----

void BoardPerkStickers::Fill(SceneObject& root, const std::vector<std::shared_ptr<Trait>>& perks)
{
    if (root.GetComponent<engine::Canvas>() == nullptr)
    {
        root.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
        // The row stands on the bottom of its rectangle, which centres on the box's top edge.
        root.GetComponent<engine::RectTransform>()->SetSizeDelta(
            {TraitStickerView::SIZE * 12.0f, TraitStickerView::SIZE * 2.0f});
        auto& row = root.AddComponent<engine::HorizontalLayoutGroup>();
        row.SetSpacing(SPACING);
        row.SetChildAlignment(engine::ChildAlignment::LowerCenter);
        root.GetTransform().SetLocalScale({SCALE, SCALE, 1.0f});
    }
    // The old stickers go back to the pool.
    for (SceneObject* child : root.Children())
    {
        if (auto* old = child->GetComponent<TraitStickerView>();
            old != nullptr && child->IsActiveSelf())
        {
            old->Detach();
        }
        child->SetActive(false);
    }
    for (const auto& perk : perks)
    {
        TraitStickerView* sticker = perk != nullptr ? TraitStickerView::Create() : nullptr;
        if (sticker == nullptr)
        {
            continue;
        }
        SceneObject& object = sticker->Object();
        SetOnBoard(*sticker, true);
        object.SetParent(&root, false);
        object.SetAsLastSibling();
        object.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        object.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        sticker->Attach(perk.get());
    }
    for (SceneObject* child : root.Children())
    {
        child->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    if (auto* row = root.GetComponent<engine::HorizontalLayoutGroup>())
    {
        row->Arrange();
    }
}

namespace
{

template <class Matches> TraitStickerView* FindSticker(const SceneObject& root, Matches matches)
{
    for (const SceneObject* child : root.Children())
    {
        auto* sticker = child->IsActiveSelf() ? child->GetComponent<TraitStickerView>() : nullptr;
        const Trait* trait = sticker != nullptr ? sticker->GetTrait() : nullptr;
        if (trait != nullptr && matches(*trait))
        {
            return sticker;
        }
    }
    return nullptr;
}

} // namespace

TraitStickerView* BoardPerkStickers::ById(const SceneObject& root, std::string_view id)
{
    return FindSticker(root, [id](const Trait& trait)
                       { return trait.Effect != nullptr && trait.Id == id; });
}

TraitStickerView* BoardPerkStickers::ByEffect(const SceneObject& root, const Effect* effect)
{
    return FindSticker(root, [effect](const Trait& trait)
                       { return effect != nullptr && trait.Effect.get() == effect; });
}

TraitStickerView* BoardPerkStickers::ByProcessor(const SceneObject& root,
                                                 const Processor* processor)
{
    return FindSticker(root, [processor](const Trait& trait)
                       { return processor != nullptr && trait.Processor.get() == processor; });
}

bool BoardPerkStickers::Has(std::string_view id)
{
    const SceneObject* row = BoardStickerRow();
    return row != nullptr && ById(*row, id) != nullptr;
}

SceneObject* BoardPerkStickers::ObjectOf(std::string_view id)
{
    const SceneObject* row = BoardStickerRow();
    TraitStickerView* sticker = row != nullptr ? ById(*row, id) : nullptr;
    return sticker != nullptr ? &sticker->Object() : nullptr;
}

SceneObject* BoardPerkStickers::ObjectOf(const Effect* effect)
{
    const SceneObject* row = BoardStickerRow();
    TraitStickerView* sticker = row != nullptr ? ByEffect(*row, effect) : nullptr;
    return sticker != nullptr ? &sticker->Object() : nullptr;
}

SceneObject* BoardPerkStickers::ObjectOf(const Processor* processor)
{
    const SceneObject* row = BoardStickerRow();
    TraitStickerView* sticker = row != nullptr ? ByProcessor(*row, processor) : nullptr;
    return sticker != nullptr ? &sticker->Object() : nullptr;
}

void BoardPerkStickers::ShowFxAt(std::string_view id, const std::string& fx)
{
    const SceneObject* row = BoardStickerRow();
    if (const TraitStickerView* sticker = row != nullptr ? ById(*row, id) : nullptr)
    {
        TileUtil::ShowFx(sticker->GetTransform().Position(), fx);
    }
}

void BoardPerkStickers::SyncAfter(const std::string& id, float realSeconds)
{
    // The sticker is looked up again when the time comes: the row may have been rebuilt.
    EngineHost::Get()
        .GetTweens()
        .DelayedCall(realSeconds,
                     [id]
                     {
                         const SceneObject* row = BoardStickerRow();
                         if (TraitStickerView* sticker = row != nullptr ? ById(*row, id) : nullptr)
                         {
                             sticker->Sync();
                         }
                     })
        .SetIgnoreTimeScale();
}

void BoardPerkStickers::Grow(const Trait& perk, float seconds)
{
    const SceneObject* row = BoardStickerRow();
    TraitStickerView* sticker =
        row != nullptr ? FindSticker(*row, [&perk](const Trait& trait) { return &trait == &perk; })
                       : nullptr;
    if (sticker == nullptr)
    {
        return;
    }
    SceneObject& object = sticker->Object();
    object.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    engine::ScaleTo(EngineHost::Get().GetTweens(), object, engine::Vec3{1.0f, 1.0f, 1.0f}, seconds)
        .SetEase(engine::Ease::OutBack, GROW_OVERSHOOT);
}

} // namespace game
