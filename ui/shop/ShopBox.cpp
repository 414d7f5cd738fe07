#include "ui/shop/ShopBox.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/DebounceHelper.h"
#include "core/KeyboardManager.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "model/CurrentRun.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/ShopViewModel.h"
#include "model/Tile.h"
#include "presenters/ToastPresenter.h"
#include "rules/ShopUtil.h"
#include "text/StaticTextBinder.h"
#include "text/strings/Errors.h"
#include "text/strings/Misc.h"
#include "text/strings/Shop.h"
#include "ui/art/ArtPalette.h"
#include "ui/between/BetweenLayout.h"
#include "ui/chrome/CancelRerollDeckBar.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ShadeView.h"
#include "ui/frontend/SettingsBar.h"
#include "ui/hud/InfoBehaviours.h"
#include "ui/screens/SelectItemScreen.h"
#include "ui/shop/DeckBox.h"
#include "ui/shop/ShopPrice.h"
#include "ui/shop/ShopSheets.h"
#include "ui/views/PrimaryAttributeRenderer.h"
#include "ui/views/TileView.h"
#include "ui/views/TileViews.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// The panels are laid out at the design size of the interface; the main interface layer counts
// in world units, about 2.2 to a design pixel.
constexpr float PANEL_SCALE = 1.45f;

constexpr engine::Vec2 BOX_SIZE{1160.0f, 1000.0f};
constexpr engine::Vec3 BOX_AT{0.0f, -20.0f, 0.0f};
constexpr float SLOT_PITCH_X = 360.0f;
constexpr float SLOT_ROW_Y = 240.0f;
constexpr float CARD_SCALE = 1.0f;
constexpr engine::Vec2 CURSOR_SIZE{330.0f, 440.0f};
constexpr engine::Vec2 CARD_HIT_SIZE{290.0f, 400.0f};
constexpr engine::Vec3 TITLE_AT{-200.0f, 590.0f, 0.0f};
constexpr float TITLE_FONT_SIZE = 96.0f;
// The bubble hangs above a card of the top row and below one of the bottom row.
constexpr float BUBBLE_OFFSET = 232.0f;
constexpr engine::Vec2 BUBBLE_SIZE{190.0f, 70.0f};
constexpr float BUBBLE_FONT_SIZE = 44.0f;
constexpr double CARD_GROW_SECONDS = 0.3;
constexpr const char* BUY_DEBOUNCE_KEY = "TryBuyCurrentItem";
constexpr const char* CARD_DEBOUNCE_KEY = "BuyItemBehavior";
constexpr const char* CLOSE_DEBOUNCE_KEY = "BuyItemView";
constexpr const char* REROLL_DEDUPE_KEY = "Reroll";
constexpr engine::Vec3 COST_AT{0.0f, -20.0f * PANEL_SCALE, 0.0f};
constexpr float ARROW_X = 720.0f * PANEL_SCALE;
constexpr engine::Vec2 ARROW_SIZE{130.0f * PANEL_SCALE, 130.0f * PANEL_SCALE};

engine::Handle<ShopBox>& OpenShop()
{
    static engine::Handle<ShopBox> shop;
    return shop;
}

engine::SceneObject* MainUi()
{
    const ViewLocator* directory = ViewLocator::Instance();
    return directory != nullptr ? directory->MainUi.Get() : nullptr;
}

engine::Tweens& TweensOf(engine::SceneObject& object)
{
    return object.Manager().GetEngine().GetTweens();
}

ShopViewModel* Stock()
{
    GameState* meta = CurrentRun::Meta();
    return meta != nullptr ? meta->CurrentShopViewModel.get() : nullptr;
}

std::shared_ptr<Tile> StockAt(int slot)
{
    ShopViewModel* stock = Stock();
    if (stock == nullptr || slot < 0 || slot >= static_cast<int>(stock->Items.size()))
    {
        return nullptr;
    }
    return stock->Items[static_cast<std::size_t>(slot)];
}

int StockSize()
{
    ShopViewModel* stock = Stock();
    return stock != nullptr ? static_cast<int>(stock->Items.size()) : 0;
}

using shop::AddLabel;
using shop::AddSheet;

// A gem and a number on a dark tab.
engine::SceneObject& BuildPriceTab(engine::SceneManager& scenes, engine::SceneObject& parent,
                                   const char* name)
{
    engine::Image& tab =
        AddSheet(scenes, parent, name, "panel_dark", BUBBLE_SIZE, ArtPalette::SLATE);
    engine::Image& gem =
        AddSheet(scenes, tab.Object(), "gem", "gem", {48.0f, 48.0f}, engine::Color::White());
    gem.Object().GetTransform().SetLocalPosition({-46.0f, 0.0f, 0.0f});
    engine::TextLabel& price = AddLabel(scenes, tab.Object(), "price", {120.0f, 70.0f},
                                        BUBBLE_FONT_SIZE, ArtPalette::BONE);
    price.Object().GetTransform().SetLocalPosition({30.0f, 0.0f, 0.0f});
    return tab.Object();
}

void Toast(const std::string& message)
{
    Sounds::PlaySound(Sounds::ERROR);
    ToastPresenter::Get().ShowError(message, 2.0);
}

// The card views the shop made are its own: they go back to the pool when the shop lets go.
void ReleaseView(const std::shared_ptr<Tile>& tile)
{
    if (tile != nullptr && tile->GetView() != nullptr)
    {
        TileViews::Release(*tile);
    }
}

} // namespace

void CardTap::OnPointerClick(const engine::PointerEventData& /*event*/)
{
    if (IsClickEnabled && Action)
    {
        const std::function<void()> action = Action;
        DebounceHelper::Instance().Debounce(CARD_DEBOUNCE_KEY, action);
    }
}

ShopBox* ShopBox::Current()
{
    ShopBox* shop = OpenShop().Get();
    return shop != nullptr && shop->_isOpen ? shop : nullptr;
}

ShopBox* ShopBox::Open(std::function<void()> closed)
{
    if (CurrentRun::Meta() == nullptr || Current() != nullptr)
    {
        return nullptr;
    }
    // A shop still falling away from its last opening is put away at once, to be taken again.
    if (ShopBox* leaving = OpenShop().Get())
    {
        leaving->FinishClosing();
    }
    auto* shop = ChromeTemplates::Take<ShopBox>(Assets::DungeonTemplatesLoader,
                                                DungeonPrefabAssets::SHOP_BOX, "gem shop");
    if (shop == nullptr)
    {
        return nullptr;
    }
    OpenShop() = shop;
    shop->_closed = std::move(closed);
    shop->_isOpen = true;
    shop->_isClosing = false;
    shop->_isRerolling = false;
    engine::SceneObject& object = shop->Object();
    if (engine::SceneObject* mainUi = MainUi())
    {
        object.SetParent(mainUi, false);
        object.GetTransform().SetLocalPosition({});
        const float scale = PANEL_SCALE * between::SettledScale();
        object.GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
    object.SetActive(true);
    object.SetAsLastSibling();
    const engine::Handle<ShopBox> self(shop);
    shop->_shade = ShadeView::ShowBehind(object, {});
    SettingsBar::Hide();
    UiStackManager::Push(MAIN, shop);
    Effect::NotifyEnteredShop();
    shop->Attach();
    shop->Drop();
    return shop;
}

engine::SceneObject& ShopBox::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::SHOP_BOX);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    engine::Image& box = AddSheet(scenes, root, "Box", "panel", BOX_SIZE, ArtPalette::WOOD);
    box.Object().GetTransform().SetLocalPosition(BOX_AT);
    engine::Image& inner = AddSheet(scenes, box.Object(), "Lining", "panel_dark",
                                    {BOX_SIZE.x - 60.0f, BOX_SIZE.y - 60.0f}, ArtPalette::INK);
    (void)inner;
    engine::Image& cursor = AddSheet(scenes, box.Object(), "Cursor", "panel", CURSOR_SIZE,
                                     ArtPalette::BRASS.WithAlpha(0.85f));
    cursor.Object().SetActive(false);
    auto& shop = root.AddComponent<ShopBox>();
    shop._box = &box.Object();
    shop._cursorFrame = &cursor.Object();
    for (int i = 0; i < ShopViewModel::STOCK_SIZE; ++i)
    {
        // The slot takes the clicks: a card's own drawing answers none on this layer.
        engine::SceneObject& slot = scenes.CreateObject("Slot" + std::to_string(i), box.Object());
        slot.AddComponent<engine::RectTransform>().SetSizeDelta(CARD_HIT_SIZE);
        slot.AddComponent<engine::Image>().SetColor(engine::Color::Clear());
        slot.AddComponent<CardTap>();
        const int column = i % SLOTS_PER_ROW;
        const float y = i < SLOTS_PER_ROW ? SLOT_ROW_Y : -SLOT_ROW_Y;
        slot.GetTransform().SetLocalPosition(
            {SLOT_PITCH_X * static_cast<float>(column - 1), y, 0.0f});
        shop._slots.emplace_back(&slot);
    }
    engine::TextLabel& title =
        AddLabel(scenes, root, "Title", {900.0f, 130.0f}, TITLE_FONT_SIZE, ArtPalette::GOLD);
    title.Object().GetTransform().SetLocalPosition(TITLE_AT);
    shop._title = &title;
    return root;
}

void ShopBox::Attach()
{
    ClearSlots();
    StaticTextBinder::Bind(*this);
    const int count = std::min(StockSize(), static_cast<int>(_slots.size()));
    _shown.assign(_slots.size(), nullptr);
    for (int i = 0; i < count; ++i)
    {
        const std::shared_ptr<Tile> tile = StockAt(i);
        engine::SceneObject* slot = _slots[static_cast<std::size_t>(i)].Get();
        if (tile == nullptr || slot == nullptr)
        {
            continue;
        }
        DeckBox::OwnView(*tile);
        TileView* view = TileViews::Bind(*tile);
        if (view == nullptr)
        {
            continue;
        }
        _shown[static_cast<std::size_t>(i)] = tile;
        engine::SceneObject& card = view->Object();
        card.SetParent(slot, false);
        card.GetTransform().SetLocalPosition({});
        card.SetActive(true);
        PrimaryAttributeRenderer::AddTo(*view).Sync();
        if (card.GetComponent<ShowInfoOnHoverBehavior>() == nullptr)
        {
            card.AddComponent<ShowInfoOnHoverBehavior>();
        }
        auto* tap = slot->GetComponent<CardTap>();
        if (tap == nullptr)
        {
            tap = &slot->AddComponent<CardTap>();
        }
        tap->IsClickEnabled = true;
        const engine::Handle<ShopBox> self(this);
        tap->Action = [self, i]
        {
            if (ShopBox* live = self.Get(); live != nullptr && UiStackManager::Peek(MAIN) == live)
            {
                live->_cursor = i;
                live->SyncCursor();
                Sounds::PlaySound(Sounds::SHOP_ITEM_TAP);
                live->Inspect(i);
            }
        };
        engine::Tweens& tweens = TweensOf(card);
        tweens.Kill(card);
        card.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
        engine::ScaleTo(tweens, card, engine::Vec3{CARD_SCALE, CARD_SCALE, 1.0f}, CARD_GROW_SECONDS)
            .SetEase(engine::Ease::OutBack);
    }
    if (_cursor < 0 || _cursor >= count || _shown[static_cast<std::size_t>(_cursor)] == nullptr)
    {
        _cursor = -1;
        MoveCursor(1, 0);
    }
    SyncCursor();
    if (GemCounterView* counter = GemCounterView::Create())
    {
        counter->Show();
    }
    CoroutineHandler::Instance().StopRoutine(_startBubbles);
    _startBubbles = CoroutineHandler::Instance().StartRoutine(StartBubbles(this));
}

engine::Routine ShopBox::StartBubbles(engine::Handle<ShopBox> shop)
{
    // Which bubble pops first is for the eye only: the run's own draws stay untouched.
    engine::Random order = engine::Random::Unseeded();
    co_await engine::WaitSeconds(BUBBLE_WAIT_SECONDS);
    ShopBox* live = shop.Get();
    if (live == nullptr || !live->_isOpen)
    {
        co_return;
    }
    for (std::size_t i = 0; i < live->_shown.size(); ++i)
    {
        const std::shared_ptr<Tile>& tile = live->_shown[i];
        if (tile == nullptr || StockAt(static_cast<int>(i)) == nullptr)
        {
            continue;
        }
        const bool isTopRow = static_cast<int>(i) < SLOTS_PER_ROW;
        ShopPriceBubble* bubble = ShopPriceBubble::Create(
            tile, {0.0f, isTopRow ? BUBBLE_OFFSET : -BUBBLE_OFFSET, 0.0f}, !isTopRow);
        live->_bubbles[i] = bubble;
        if (bubble != nullptr)
        {
            bubble->Show(static_cast<double>(order.Next(BUBBLE_DELAY_STEPS)) *
                         BUBBLE_DELAY_STEP_SECONDS);
        }
    }
    live->ShowBottomBar();
}

void ShopBox::ShowBubble(int slot, bool isShown, float durationMultiplier)
{
    if (slot < 0 || slot >= static_cast<int>(_bubbles.size()))
    {
        return;
    }
    ShopPriceBubble* bubble = _bubbles[static_cast<std::size_t>(slot)].Get();
    if (bubble == nullptr)
    {
        return;
    }
    if (isShown)
    {
        if (!bubble->Object().IsActiveSelf())
        {
            bubble->Show();
        }
    }
    else
    {
        bubble->Dismiss(durationMultiplier);
    }
}

ShopPriceBubble* ShopBox::Bubble(int slot) const
{
    return slot >= 0 && slot < static_cast<int>(_bubbles.size())
               ? _bubbles[static_cast<std::size_t>(slot)].Get()
               : nullptr;
}

void ShopBox::ClearSlots()
{
    for (const auto& tile : _shown)
    {
        ReleaseView(tile);
    }
    _shown.clear();
    for (const auto& bubble : _bubbles)
    {
        if (ShopPriceBubble* live = bubble.Get())
        {
            live->Dismiss(0.0f);
        }
    }
    _bubbles.assign(_slots.size(), nullptr);
}

void ShopBox::Drop()
{
    engine::SceneObject* box = _box.Get();
    if (box == nullptr)
    {
        return;
    }
    Sounds::PlaySound(Sounds::SHOP_BOX_FALL);
    engine::Tweens& tweens = TweensOf(*box);
    tweens.Kill(*box);
    box->GetTransform().SetLocalPosition({BOX_AT.x, DROP_HEIGHT, 0.0f});
    // The title waits above with the crate, then climbs out of it to its place once it lands.
    if (engine::TextGraphic* title = _title.Get())
    {
        tweens.Kill(title->Object());
        title->Object().GetTransform().SetLocalPosition({0.0f, DROP_HEIGHT, 0.0f});
    }
    const engine::Handle<ShopBox> self(this);
    engine::LocalMoveTo(tweens, *box, BOX_AT, DROP_SECONDS)
        .SetEase(engine::Ease::InQuart)
        .OnComplete(
            [self]
            {
                ShopBox* live = self.Get();
                if (live == nullptr || !live->_isOpen)
                {
                    return;
                }
                live->_isRerolling = false;
                if (engine::TextGraphic* title = live->_title.Get())
                {
                    engine::SceneObject& heading = title->Object();
                    heading.GetTransform().SetLocalPosition(BOX_AT);
                    engine::LocalMoveTo(TweensOf(heading), heading, TITLE_AT, TITLE_SECONDS)
                        .SetDelay(TITLE_DELAY_SECONDS);
                }
            });
}

void ShopBox::FallAway(double titleSeconds, std::function<void()> then)
{
    engine::SceneObject* box = _box.Get();
    if (box == nullptr)
    {
        if (then)
        {
            then();
        }
        return;
    }
    engine::Tweens& tweens = TweensOf(*box);
    tweens.Kill(*box);
    for (const auto& bubble : _bubbles)
    {
        if (ShopPriceBubble* live = bubble.Get())
        {
            live->Dismiss(1.0f);
        }
    }
    if (engine::TextGraphic* title = _title.Get())
    {
        // Into the crate first when asked, then down with it.
        engine::SceneObject& heading = title->Object();
        tweens.Kill(heading);
        const engine::Handle<engine::SceneObject> handle(&heading);
        const auto fall = [handle]
        {
            if (engine::SceneObject* live = handle.Get())
            {
                engine::LocalMoveYTo(TweensOf(*live), *live, -DROP_HEIGHT, FALL_SECONDS)
                    .SetEase(engine::Ease::InBack)
                    .SetDelay(FALL_DELAY_SECONDS);
            }
        };
        if (titleSeconds > 0.0)
        {
            engine::LocalMoveTo(tweens, heading, box->GetTransform().LocalPosition(), titleSeconds)
                .OnComplete(fall);
        }
        else
        {
            fall();
        }
    }
    engine::LocalMoveYTo(tweens, *box, -DROP_HEIGHT, FALL_SECONDS)
        .SetEase(engine::Ease::InBack)
        .SetDelay(titleSeconds + FALL_DELAY_SECONDS)
        .OnComplete(std::move(then));
}

bool ShopBox::IsMoving() const
{
    const engine::SceneObject* box = _box.Get();
    const engine::TextGraphic* title = _title.Get();
    const engine::Tweens& tweens = Object().Manager().GetEngine().GetTweens();
    return (box != nullptr && tweens.IsTweening(*box)) ||
           (title != nullptr && tweens.IsTweening(title->Object()));
}

void ShopBox::ShowBottomBar()
{
    if (_bottomBar.Get() != nullptr)
    {
        _bottomBar.Get()->Show();
        return;
    }
    const engine::Handle<ShopBox> self(this);
    CancelRerollDeckBar* bar = CancelRerollDeckBar::Create(
        [self]
        {
            if (ShopBox* live = self.Get(); live != nullptr && UiStackManager::Peek(MAIN) == live)
            {
                Sounds::PlaySound(Sounds::BUTTON_CLICK);
                UiStackManager::Pop(MAIN);
            }
        },
        [self]
        {
            if (ShopBox* live = self.Get())
            {
                live->ShowDeck();
            }
        },
        [self]
        {
            if (ShopBox* live = self.Get())
            {
                live->Reroll();
            }
        });
    _bottomBar = bar;
    if (bar != nullptr)
    {
        bar->Show();
    }
}

void ShopBox::Reroll()
{
    if (!_isOpen || _isRerolling || UiStackManager::Peek(MAIN) != this)
    {
        return;
    }
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        return;
    }
    if (meta->Gems() < ShopUtil::RerollCost())
    {
        Toast(StringResource::Errors::NOT_ENOUGH_GEMS_TO_REROLL);
        return;
    }
    const engine::Handle<ShopBox> self(this);
    DebounceHelper::Dedupe(REROLL_DEDUPE_KEY,
                           [self]
                           {
                               ShopBox* live = self.Get();
                               // The new stock is paid for and drawn (and saved) at the press, so a
                               // shop closed while the crate is away loses nothing; the crate
                               // brings it back in.
                               if (live == nullptr || !live->_isOpen || live->_isRerolling ||
                                   ShopUtil::TryReroll() != ShopOutcome::Done)
                               {
                                   return;
                               }
                               live->_isRerolling = true;
                               if (CancelRerollDeckBar* bar = live->BottomBar())
                               {
                                   bar->Dismiss();
                               }
                               live->_bottomBar = nullptr;
                               Sounds::PlaySound(Sounds::SHOP_REROLL);
                               live->FallAway(0.0,
                                              [self]
                                              {
                                                  if (ShopBox* back = self.Get();
                                                      back != nullptr && back->_isOpen)
                                                  {
                                                      back->Attach();
                                                      back->Drop();
                                                  }
                                              });
                           });
}

void ShopBox::ShowDeck()
{
    if (!_isOpen || _isRerolling || UiStackManager::Peek(MAIN) != this)
    {
        return;
    }
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    const engine::Handle<ShopBox> self(this);
    DeckBox::OpenHeroDeck(
        [self]
        {
            if (ShopBox* live = self.Get(); live != nullptr && live->_isOpen)
            {
                live->SyncGems();
                live->ShowBottomBar();
            }
        });
}

void ShopBox::Inspect(int slot)
{
    if (!_isOpen || _isRerolling || StockAt(slot) == nullptr ||
        slot >= static_cast<int>(_shown.size()) ||
        _shown[static_cast<std::size_t>(slot)] == nullptr)
    {
        return;
    }
    ShowBubble(slot, false, 1.0f);
    Sounds::PlaySound(Sounds::BUTTON_CLICK);
    if (BuyItemView* view = BuyItemView::Create())
    {
        view->Show(*this, slot);
    }
}

void ShopBox::MoveCursor(int dx, int dy)
{
    const int count = static_cast<int>(_shown.size());
    auto forSale = [this, count](int slot)
    { return slot >= 0 && slot < count && _shown[static_cast<std::size_t>(slot)] != nullptr; };
    if (_cursor < 0)
    {
        for (int slot = 0; slot < count; ++slot)
        {
            if (forSale(slot))
            {
                _cursor = slot;
                break;
            }
        }
        SyncCursor();
        return;
    }
    // Along the row with left and right, between the rows with up and down; the first card
    // for sale that way, stopping at the ends.
    int at = _cursor;
    for (;;)
    {
        const int column = at % SLOTS_PER_ROW + dx;
        const int row = at / SLOTS_PER_ROW - dy;
        if (column < 0 || column >= SLOTS_PER_ROW || row < 0 || row * SLOTS_PER_ROW >= count ||
            (dx == 0 && dy == 0))
        {
            break;
        }
        at = row * SLOTS_PER_ROW + column;
        if (forSale(at))
        {
            _cursor = at;
            Sounds::PlaySound(Sounds::SHOP_ITEM_SCROLL);
            break;
        }
    }
    SyncCursor();
}

void ShopBox::SyncCursor()
{
    engine::SceneObject* frame = _cursorFrame.Get();
    if (frame == nullptr)
    {
        return;
    }
    engine::SceneObject* slot = SlotObject(_cursor);
    frame->SetActive(slot != nullptr && _cursor < static_cast<int>(_shown.size()) &&
                     _shown[static_cast<std::size_t>(_cursor)] != nullptr);
    if (slot != nullptr)
    {
        frame->GetTransform().SetLocalPosition(slot->GetTransform().LocalPosition());
    }
}

void ShopBox::SyncGems()
{
    const GameState* meta = CurrentRun::Meta();
    (void)meta;
    if (GemCounterView* counter = GemCounterView::Instance())
    {
        counter->Sync();
    }
}

std::vector<engine::SceneObject*> ShopBox::CardViews() const
{
    std::vector<engine::SceneObject*> views;
    for (const auto& tile : _shown)
    {
        View* view = tile != nullptr ? tile->GetView() : nullptr;
        views.push_back(view != nullptr ? &view->Object() : nullptr);
    }
    return views;
}

engine::SceneObject* ShopBox::SlotObject(int slot) const
{
    if (slot < 0 || slot >= static_cast<int>(_slots.size()))
    {
        return nullptr;
    }
    return _slots[static_cast<std::size_t>(slot)].Get();
}

CancelRerollDeckBar* ShopBox::BottomBar() const
{
    return _bottomBar.Get();
}

void ShopBox::OnDismiss()
{
    Close();
}

void ShopBox::Close()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    CoroutineHandler::Instance().StopRoutine(_startBubbles);
    _startBubbles = {};
    GemCounterView::Dismiss();
    SettingsBar::Show();
    _isRerolling = false;
    _isClosing = true;
    Sounds::PlaySound(Sounds::INVENTORY_HIDE);
    if (CancelRerollDeckBar* bar = _bottomBar.Get())
    {
        bar->Dismiss();
    }
    _bottomBar = nullptr;
    // The opener's bar comes back at once; the crate falls away meanwhile, from wherever it
    // is, and the panel turns off when it is gone.
    const engine::Handle<ShopBox> self(this);
    FallAway(TITLE_SECONDS,
             [self]
             {
                 if (ShopBox* live = self.Get())
                 {
                     live->FinishClosing();
                 }
             });
    std::function<void()> closed = std::move(_closed);
    _closed = nullptr;
    if (closed)
    {
        closed();
    }
}

void ShopBox::FinishClosing()
{
    if (!_isClosing)
    {
        return;
    }
    _isClosing = false;
    engine::Tweens& tweens = TweensOf(Object());
    if (engine::SceneObject* box = _box.Get())
    {
        tweens.Kill(*box);
    }
    if (engine::TextGraphic* title = _title.Get())
    {
        tweens.Kill(title->Object());
    }
    ClearSlots();
    if (ShadeView* shade = _shade.Get())
    {
        shade->Dismiss();
    }
    _shade = nullptr;
    Object().SetActive(false);
}

void ShopBox::OnGainFocus()
{
    if (CancelRerollDeckBar* bar = _bottomBar.Get())
    {
        bar->Object().GetTransform().SetLocalScale(engine::Vec3::One());
    }
    // A card came back from the buy view: its bubble shows again, a sold one stays away.
    for (std::size_t i = 0; i < _shown.size(); ++i)
    {
        if (_shown[i] != nullptr && StockAt(static_cast<int>(i)) == nullptr)
        {
            ReleaseView(_shown[i]);
            _shown[i] = nullptr;
        }
        ShowBubble(static_cast<int>(i), _shown[i] != nullptr, 0.0f);
    }
    if (_cursor >= 0 && _shown[static_cast<std::size_t>(_cursor)] == nullptr)
    {
        _cursor = -1;
        MoveCursor(0, 0);
    }
    SyncCursor();
    SyncGems();
}

void ShopBox::OnLoseFocus()
{
    if (CancelRerollDeckBar* bar = _bottomBar.Get())
    {
        bar->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

void ShopBox::OnKeyPress(engine::KeyCode keyCode)
{
    if (KeyboardManager::IsConfirmButton(keyCode))
    {
        Inspect(_cursor);
    }
    else if (keyCode == KeyboardManager::GetLeftButton())
    {
        MoveCursor(-1, 0);
    }
    else if (keyCode == KeyboardManager::GetRightButton())
    {
        MoveCursor(1, 0);
    }
    else if (keyCode == KeyboardManager::GetUpButton())
    {
        MoveCursor(0, 1);
    }
    else if (keyCode == KeyboardManager::GetDownButton())
    {
        MoveCursor(0, -1);
    }
    else if (keyCode == engine::KeyCode::D)
    {
        ShowDeck();
    }
}

// ---------------------------------------------------------------------------------------------

BuyItemView* BuyItemView::Create()
{
    return ChromeTemplates::Take<BuyItemView>(Assets::DungeonTemplatesLoader,
                                              DungeonPrefabAssets::BUY_ITEM_VIEW, "buy view");
}

engine::SceneObject& BuyItemView::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(DungeonPrefabAssets::BUY_ITEM_VIEW);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    auto& view = root.AddComponent<BuyItemView>();
    engine::SceneObject& tag = BuildPriceTab(scenes, root, "PriceTag");
    tag.GetTransform().SetLocalPosition(COST_AT);
    tag.GetTransform().SetLocalScale({1.5f * PANEL_SCALE, 1.5f * PANEL_SCALE, 1.0f});
    view._priceTag = &tag;
    if (engine::SceneObject* text = tag.FindChild("price"))
    {
        view._cost = text->GetComponent<engine::TextLabel>();
    }
    for (const int side : {-1, 1})
    {
        engine::SceneObject& arrow =
            scenes.CreateObject(side < 0 ? "LeftArrow" : "RightArrow", root);
        arrow.AddComponent<engine::RectTransform>().SetSizeDelta(ARROW_SIZE);
        auto& face = arrow.AddComponent<engine::Image>();
        face.SetSprite(ChromeTemplates::CoreSprite("down_arrow"));
        face.SetColor(ArtPalette::BRASS);
        arrow.AddComponent<engine::Button>();
        arrow.GetTransform().SetLocalPosition({ARROW_X * static_cast<float>(side), 0.0f, 0.0f});
        // The arrow points down as drawn: a quarter turn each way points it aside.
        arrow.GetTransform().SetLocalRotation(
            engine::Quaternion::Euler({0.0f, 0.0f, side < 0 ? -90.0f : 90.0f}));
        (side < 0 ? view._left : view._right) = &arrow;
    }
    return root;
}

BuyItemView& BuyItemView::Show(ShopBox& shop, int slot)
{
    _shop = &shop;
    _slot = -1;
    _isOpen = true;
    engine::SceneObject& object = Object();
    if (engine::SceneObject* mainUi = MainUi())
    {
        object.SetParent(mainUi, false);
        object.GetTransform().SetLocalPosition({});
        object.GetTransform().SetLocalScale(engine::Vec3::One());
    }
    object.SetActive(true);
    object.SetAsLastSibling();
    const engine::Handle<BuyItemView> self(this);
    _shade = ShadeView::ShowBehind(object,
                                   [self]
                                   {
                                       if (BuyItemView* live = self.Get();
                                           live != nullptr && UiStackManager::Peek(MAIN) == live)
                                       {
                                           UiStackManager::Pop(MAIN);
                                       }
                                   });
    OkCancelBottomBar* bar = OkCancelBottomBar::Create();
    _buyBar = bar;
    if (bar != nullptr)
    {
        bar->LeftAction = [self]
        {
            DebounceHelper::Instance().Debounce(CLOSE_DEBOUNCE_KEY,
                                                [self]
                                                {
                                                    if (BuyItemView* live = self.Get();
                                                        live != nullptr &&
                                                        UiStackManager::Peek(MAIN) == live)
                                                    {
                                                        Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                                        UiStackManager::Pop(MAIN);
                                                    }
                                                });
        };
        bar->RightAction = [self]
        {
            if (BuyItemView* live = self.Get())
            {
                live->TryBuyCurrentItem();
            }
        };
        if (engine::Button* ok = bar->OkButton())
        {
            if (auto* caption = ok->Object().GetComponentInChildren<engine::TextLabel>(true))
            {
                caption->SetText(StringResource::Shop::BUY);
            }
        }
        bar->Show();
    }
    for (auto* arrow : {_left.Get(), _right.Get()})
    {
        auto* button = arrow != nullptr ? arrow->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr)
        {
            continue;
        }
        const int direction = arrow == _left.Get() ? -1 : 1;
        button->OnClick().Clear();
        button->OnClick().Subscribe(
            [self, direction]
            {
                if (BuyItemView* live = self.Get())
                {
                    live->Browse(direction);
                }
            });
    }
    Select(slot);
    UiStackManager::Push(MAIN, this);
    return *this;
}

int BuyItemView::NextForSale(int direction) const
{
    for (int at = _slot + direction; at >= 0 && at < StockSize(); at += direction)
    {
        if (StockAt(at) != nullptr)
        {
            return at;
        }
    }
    return -1;
}

void BuyItemView::Select(int slot)
{
    const std::shared_ptr<Tile> tile = StockAt(slot);
    if (tile == nullptr)
    {
        return;
    }
    _slot = slot;
    _item = tile;
    if (SelectItemScreen* old = _closeUp.Get())
    {
        old->Dismiss();
    }
    SelectItemScreen* closeUp = SelectItemScreen::Create(tile, nullptr, false);
    _closeUp = closeUp;
    if (closeUp != nullptr)
    {
        closeUp->NoBar().Show().IncludeFlavor();
        closeUp->Object().SetParent(&Object(), false);
        closeUp->Object().SetAsFirstSibling();
    }
    if (ShopBox* shop = _shop.Get())
    {
        engine::SceneObject* slotObject = shop->SlotObject(slot);
        if (auto* tap = slotObject != nullptr ? slotObject->GetComponent<CardTap>() : nullptr)
        {
            tap->IsClickEnabled = false;
        }
    }
    Sync();
}

void BuyItemView::PutBack()
{
    ShopBox* shop = _shop.Get();
    const std::shared_ptr<Tile> tile = _item;
    if (SelectItemScreen* closeUp = _closeUp.Get())
    {
        closeUp->Dismiss();
    }
    _closeUp = nullptr;
    View* view = tile != nullptr ? tile->GetView() : nullptr;
    engine::SceneObject* slot = shop != nullptr ? shop->SlotObject(_slot) : nullptr;
    if (view == nullptr || slot == nullptr || StockAt(_slot) != tile)
    {
        return;
    }
    Sounds::PlaySound(Sounds::SHOP_ITEM_PUT_DOWN);
    engine::SceneObject& card = view->Object();
    TweensOf(card).Kill(card);
    card.SetParent(slot, false);
    card.GetTransform().SetLocalPosition({});
    card.GetTransform().SetLocalScale({CARD_SCALE, CARD_SCALE, 1.0f});
    card.SetActive(true);
    if (auto* tap = slot->GetComponent<CardTap>())
    {
        tap->IsClickEnabled = true;
    }
}

void BuyItemView::Browse(int direction)
{
    if (!_isOpen || UiStackManager::Peek(MAIN) != this)
    {
        return;
    }
    const int next = NextForSale(direction);
    if (next < 0)
    {
        return;
    }
    Sounds::PlaySound(Sounds::SHOP_ITEM_SCROLL);
    PutBack();
    Select(next);
}

void BuyItemView::Sync()
{
    if (engine::TextGraphic* cost = _cost.Get())
    {
        cost->SetText(_item != nullptr ? std::to_string(ShopUtil::CostForTile(*_item)) : "");
    }
    if (engine::SceneObject* tag = _priceTag.Get())
    {
        tag->SetActive(_item != nullptr);
    }
    if (engine::SceneObject* left = _left.Get())
    {
        left->SetActive(NextForSale(-1) >= 0);
    }
    if (engine::SceneObject* right = _right.Get())
    {
        right->SetActive(NextForSale(1) >= 0);
    }
}

void BuyItemView::TryBuyCurrentItem()
{
    const engine::Handle<BuyItemView> self(this);
    DebounceHelper::Instance().Debounce(BUY_DEBOUNCE_KEY,
                                        [self]
                                        {
                                            BuyItemView* live = self.Get();
                                            if (live == nullptr || !live->_isOpen ||
                                                UiStackManager::Peek(MAIN) != live)
                                            {
                                                return;
                                            }
                                            switch (ShopUtil::TryBuy(live->_slot))
                                            {
                                            case ShopOutcome::NotEnoughGems:
                                                Toast(StringResource::Errors::NOT_ENOUGH_GEMS);
                                                return;
                                            case ShopOutcome::Refused:
                                                return;
                                            case ShopOutcome::Done:
                                                break;
                                            }
                                            Sounds::PlaySound(Sounds::BUY_ITEM_IN_SHOP);
                                            Sounds::PlaySound(Sounds::BUTTON_CLICK);
                                            UiStackManager::Pop(MAIN);
                                        });
}

void BuyItemView::Finish()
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
    _shade = nullptr;
    if (OkCancelBottomBar* bar = _buyBar.Get())
    {
        bar->Dismiss();
    }
    _buyBar = nullptr;
    PutBack();
    _item = nullptr;
    Object().SetActive(false);
}

engine::SceneObject* BuyItemView::LeftArrow() const
{
    return _left.Get();
}

engine::SceneObject* BuyItemView::RightArrow() const
{
    return _right.Get();
}

OkCancelBottomBar* BuyItemView::BuyBar() const
{
    return _buyBar.Get();
}

void BuyItemView::OnGainFocus()
{
    if (OkCancelBottomBar* bar = _buyBar.Get())
    {
        bar->Object().GetTransform().SetLocalScale(engine::Vec3::One());
    }
}

void BuyItemView::OnLoseFocus()
{
    if (OkCancelBottomBar* bar = _buyBar.Get())
    {
        bar->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

void BuyItemView::OnKeyPress(engine::KeyCode keyCode)
{
    if (KeyboardManager::IsConfirmButton(keyCode))
    {
        TryBuyCurrentItem();
    }
    else if (keyCode == KeyboardManager::GetLeftButton())
    {
        Browse(-1);
    }
    else if (keyCode == KeyboardManager::GetRightButton())
    {
        Browse(1);
    }
}

std::vector<StaticTextField> ShopBox::StaticTextFields()
{
    return {{StaticText("Misc", "Shop"), _title.Get()}};
}

} // namespace game
