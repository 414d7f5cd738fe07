#include "ui/shop/DeckBox.h"

#include "audio/Sounds.h"
#include "core/CoroutineHandler.h"
#include "core/KeyboardManager.h"
#include "core/UiStackManager.h"
#include "core/ViewLocator.h"
#include "core/assets/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/render/Image.h"
#include "engine/render/RectMask.h"
#include "engine/render/RectTransform.h"
#include "engine/text/TextLabel.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "model/CurrentRun.h"
#include "model/GameState.h"
#include "model/Injector.h"
#include "model/Tile.h"
#include "presenters/ToastPresenter.h"
#include "rules/HeroUtil.h"
#include "rules/ShopUtil.h"
#include "text/StaticTextBinder.h"
#include "text/TextCase.h"
#include "text/strings/Errors.h"
#include "text/strings/Misc.h"
#include "text/strings/Shop.h"
#include "ui/art/ArtPalette.h"
#include "ui/between/BetweenLayout.h"
#include "ui/chrome/AreYouSureDialog.h"
#include "ui/chrome/ChromeTemplates.h"
#include "ui/chrome/OkCancelBottomBar.h"
#include "ui/chrome/ShadeView.h"
#include "ui/hud/InfoBehaviours.h"
#include "ui/screens/SelectItemScreen.h"
#include "ui/shop/ShopBox.h"
#include "ui/shop/ShopPrice.h"
#include "ui/shop/ShopSheets.h"
#include "ui/views/PrimaryAttributeRenderer.h"
#include "ui/views/TileRenderers.h"
#include "ui/views/TileView.h"
#include "ui/views/TileViews.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game
{
namespace
{

CardTap& EnsureCardTap(engine::SceneObject& card)
{
    if (auto* tap = card.GetComponent<CardTap>())
    {
        return *tap;
    }
    return card.AddComponent<CardTap>();
}

const std::string MAIN = UiStackManager::MAIN_UI_CHANNEL;

// Pointing at a card's cell with the mouse tells what the card is.
class CardHover final : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler
{
public:
    void OnPointerEnter(const engine::PointerEventData& /*event*/) override
    {
        if (Action)
        {
            Action(true);
        }
    }
    void OnPointerExit(const engine::PointerEventData& /*event*/) override
    {
        if (Action)
        {
            Action(false);
        }
    }

    std::function<void(bool entered)> Action;
};

template <class T> void RemoveRenderer(engine::SceneObject& object)
{
    for (T* renderer : object.GetComponents<T>())
    {
        object.Manager().DestroyImmediate(*renderer);
    }
}

// The panels are laid out at the design size of the interface; the main interface layer counts
// in world units, about 2.2 to a design pixel.
constexpr float PANEL_SCALE = 1.45f;

constexpr engine::Vec2 FRAME_SIZE{1240.0f, 1000.0f};
constexpr engine::Vec2 VIEWPORT_SIZE{1140.0f, 720.0f};
constexpr engine::Vec3 VIEWPORT_AT{0.0f, -90.0f, 0.0f};
// The arrows that tell of more cards above or below: in the window's right margin, beside
// the cards, at its top and bottom corners.
constexpr engine::Vec2 MORE_SIZE{80.0f, 80.0f};
constexpr float MORE_X = 525.0f;
constexpr float MORE_GAP = 55.0f;
constexpr engine::Vec3 TITLE_AT{0.0f, 420.0f, 0.0f};
constexpr engine::Vec3 SUBTITLE_AT{0.0f, 330.0f, 0.0f};
constexpr float TITLE_FONT_SIZE = 84.0f;
constexpr float SUBTITLE_FONT_SIZE = 48.0f;
constexpr float CARD_SCALE = 0.8f;
constexpr double RELAYOUT_SECONDS = 0.2;
constexpr engine::Vec2 CURSOR_SIZE{270.0f, 350.0f};
constexpr engine::Vec2 CELL_HIT_SIZE{240.0f, 320.0f};
constexpr engine::Vec3 BUBBLE_AT{0.0f, 95.0f, 0.0f};
constexpr const char* SPACER_ID = "spacer";
constexpr engine::Color TOO_BIG = ArtPalette::HEALTH;

engine::Handle<DeckBox>& OpenBox()
{
    static engine::Handle<DeckBox> box;
    return box;
}

engine::SceneObject* MainUi()
{
    const ViewLocator* directory = ViewLocator::Instance();
    return directory != nullptr ? directory->MainUi.Get() : nullptr;
}

std::string Formatted(std::string format, const std::string& first, const std::string& second)
{
    for (const auto& [key, value] : {std::pair<std::string, std::string>{"{0}", first},
                                     std::pair<std::string, std::string>{"{1}", second}})
    {
        const auto at = format.find(key);
        if (at != std::string::npos)
        {
            format.replace(at, key.size(), value);
        }
    }
    return format;
}

engine::TextLabel& AddLabel(engine::SceneManager& scenes, engine::SceneObject& parent,
                            const char* name, engine::Vec2 size, float fontSize)
{
    return shop::AddLabel(scenes, parent, name, size, fontSize, ArtPalette::BONE);
}

using shop::AddSheet;

} // namespace

DeckBox* DeckBox::Current()
{
    DeckBox* box = OpenBox().Get();
    return box != nullptr && box->_isOpen ? box : nullptr;
}

DeckBox* DeckBox::OpenHeroDeck(std::function<void()> dismissed)
{
    DeckBoxPresenter::Request request;
    request.deck = Injector::HeroDeck().Cards();
    request.shouldSort = true;
    return Open(request, std::move(dismissed), true);
}

DeckBox* DeckBox::Open(const DeckBoxPresenter::Request& request, std::function<void()> dismissed)
{
    return Open(request, std::move(dismissed), false);
}

std::vector<StaticTextField> DeckBox::StaticTextFields()
{
    return {{StaticText("Misc", "Deck"), _title.Get()}};
}

DeckBox* DeckBox::Open(const DeckBoxPresenter::Request& request, std::function<void()> dismissed,
                       bool bindStaticTexts)
{
    if (Current() != nullptr)
    {
        return nullptr;
    }
    auto* box =
        ChromeTemplates::Take<DeckBox>(Assets::CoreUiAssets, CoreUiAssetsLoader::DECK_BOX, "deck");
    if (box == nullptr)
    {
        if (dismissed)
        {
            dismissed();
        }
        return nullptr;
    }
    // A hero deck's box taken from the pool may still carry an earlier opener's handlers,
    // which must not hear this box close.
    if (bindStaticTexts && box->Dismissed.HasSubscribers())
    {
        engine::Log::Warning("removing old event handlers");
        box->Dismissed.Clear();
    }
    box->_cards = Ordered(request.deck, request.shouldSort);
    box->_onTileTapped = request.onTileTapped;
    box->_subtitleOverride = request.subtitleOverrideText;
    box->_dismissed = std::move(dismissed);
    // The run's own hero deck, however it was asked for, is the one cards are trashed from.
    const GameState* meta = CurrentRun::Meta();
    box->_isHeroDeck = !request.onTileTapped && meta != nullptr &&
                       Ordered(meta->HeroDeck.Cards(), request.shouldSort) == box->_cards;
    box->_selected = nullptr;
    box->_cursor = 0;
    if (bindStaticTexts)
    {
        StaticTextBinder::Bind(*box);
    }
    else if (engine::TextGraphic* title = box->_title.Get())
    {
        title->SetText(request.title.empty() ? StringResource::Misc::Deck : request.title);
    }
    box->Show();
    return box;
}

engine::SceneObject& DeckBox::BuildTemplate(engine::SceneManager& scenes)
{
    engine::SceneObject& root = scenes.CreateObject(CoreUiAssetsLoader::DECK_BOX);
    root.AddComponent<engine::RectTransform>().SetSizeDelta({0.0f, 0.0f});
    engine::Image& frame = AddSheet(scenes, root, "Frame", "panel", FRAME_SIZE, ArtPalette::WOOD);
    (void)frame;
    engine::Image& viewport =
        AddSheet(scenes, root, "ScrollView", "panel_dark", VIEWPORT_SIZE, ArtPalette::INK);
    viewport.SetRaycastTarget(true);
    viewport.Object().GetTransform().SetLocalPosition(VIEWPORT_AT);
    viewport.Object().AddComponent<engine::RectMask>();
    auto& scroll = viewport.Object().AddComponent<engine::ScrollView>();
    scroll.SetHorizontal(false);
    engine::SceneObject& content = scenes.CreateObject("ContentRect", viewport.Object());
    auto& contentRect = content.AddComponent<engine::RectTransform>();
    contentRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    contentRect.SetPivot({0.5f, 1.0f});
    contentRect.SetSizeDelta({VIEWPORT_SIZE.x, VIEWPORT_SIZE.y});
    scroll.SetContent(&contentRect);
    // Cells count from the top of the content, the first row just under its edge.
    engine::SceneObject& grid = scenes.CreateObject("Box", content);
    auto& gridRect = grid.AddComponent<engine::RectTransform>();
    gridRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    gridRect.SetSizeDelta({0.0f, 0.0f});
    // The selection's frame sits behind the cards, so only its rim shows round the chosen one.
    engine::Image& cursor =
        AddSheet(scenes, grid, "Cursor", "panel", CURSOR_SIZE, ArtPalette::BRASS.WithAlpha(0.85f));
    cursor.Object().SetActive(false);
    engine::TextLabel& title =
        AddLabel(scenes, root, "DeckTitle", {900.0f, 120.0f}, TITLE_FONT_SIZE);
    title.SetColor(ArtPalette::GOLD);
    title.Object().GetTransform().SetLocalPosition(TITLE_AT);
    engine::TextLabel& subtitle =
        AddLabel(scenes, root, "CardCountText", {900.0f, 70.0f}, SUBTITLE_FONT_SIZE);
    subtitle.Object().GetTransform().SetLocalPosition(SUBTITLE_AT);
    auto& box = root.AddComponent<DeckBox>();
    box._grid = &grid;
    box._cursorFrame = &cursor.Object();
    box._scroll = &scroll;
    box._title = &title;
    box._subtitle = &subtitle;
    engine::Image& below =
        AddSheet(scenes, root, "MoreBelow", "down_arrow", MORE_SIZE, engine::Color::White());
    below.Object().GetTransform().SetLocalPosition(
        {MORE_X, VIEWPORT_AT.y - VIEWPORT_SIZE.y / 2.0f + MORE_GAP, 0.0f});
    below.Object().SetActive(false);
    engine::Image& above =
        AddSheet(scenes, root, "MoreAbove", "down_arrow", MORE_SIZE, engine::Color::White());
    above.Object().GetTransform().SetLocalPosition(
        {MORE_X, VIEWPORT_AT.y + VIEWPORT_SIZE.y / 2.0f - MORE_GAP, 0.0f});
    above.Object().GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    above.Object().SetActive(false);
    box._moreBelow = &below.Object();
    box._moreAbove = &above.Object();
    const engine::Handle<DeckBox> self(&box);
    scroll.OnValueChanged().Subscribe(
        [self](engine::Vec2)
        {
            if (DeckBox* live = self.Get())
            {
                live->SyncMoreHints();
            }
        });
    return root;
}

engine::Vec3 DeckBox::CellPosition(int k)
{
    return {FIRST_CELL_X + TILE_SIZE * static_cast<float>(k % PER_ROW),
            FIRST_CELL_Y - TILE_SIZE * static_cast<float>(k / PER_ROW), 0.0f};
}

float DeckBox::ContentHeight(int cardCount)
{
    return TILE_SIZE * static_cast<float>((cardCount + PER_ROW - 1) / PER_ROW) + 40.0f;
}

std::vector<std::shared_ptr<Tile>> DeckBox::Ordered(std::vector<std::shared_ptr<Tile>> cards,
                                                    bool byName)
{
    cards.erase(std::remove(cards.begin(), cards.end(), nullptr), cards.end());
    if (byName)
    {
        std::stable_sort(cards.begin(), cards.end(),
                         [](const auto& a, const auto& b) { return a->GetName() < b->GetName(); });
    }
    return cards;
}

DeckBox& DeckBox::Show()
{
    Sounds::PlaySound(Sounds::DECK_OPEN);
    Sounds::PlayVelkinVo(Sounds::Velkin::VO_DECK_OPEN);
    OpenBox() = this;
    _isOpen = true;
    engine::SceneObject& object = Object();
    if (engine::SceneObject* mainUi = MainUi())
    {
        object.SetParent(mainUi, false);
        object.GetTransform().SetLocalPosition({});
        const float scale = PANEL_SCALE * between::SettledScale();
        object.GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
    object.SetActive(true);
    object.SetAsLastSibling();
    Render();
    const engine::Handle<DeckBox> self(this);
    OkCancelBottomBar* bar = OkCancelBottomBar::Create();
    _bottomBar = bar;
    if (bar != nullptr)
    {
        if (engine::Button* ok = bar->OkButton())
        {
            ok->Object().SetActive(false);
        }
        bar->LeftAction = [self]
        {
            if (DeckBox* live = self.Get(); live != nullptr && UiStackManager::Peek(MAIN) == live)
            {
                UiStackManager::Pop(MAIN);
            }
        };
        bar->Show();
    }
    Sync();
    _shade = ShadeView::ShowBehind(object, {});
    UiStackManager::Push(MAIN, this);
    return *this;
}

float DeckBox::BoxHeight(int cardCount)
{
    return TILE_SIZE * static_cast<float>(cardCount / PER_ROW) + BOX_BASE_HEIGHT;
}

TileView* DeckBox::OwnView(Tile& card)
{
    // A view the tile still names may have gone back to the pool and be showing another tile
    // by now; such a tile is given a view of its own again.
    if (View* named = card.GetView())
    {
        auto* view = dynamic_cast<TileView*>(named);
        if (view != nullptr && view->GetTile() == &card)
        {
            return view;
        }
        card.SetView(nullptr);
    }
    return nullptr;
}

void DeckBox::SyncMoreHints()
{
    engine::ScrollView* scroll = _scroll.Get();
    const engine::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    // The content's top sits at the window's top at 0 and rises as the box scrolls down.
    const float hidden = content != nullptr ? content->SizeDelta().y - VIEWPORT_SIZE.y : 0.0f;
    const float at = content != nullptr ? content->AnchoredPosition().y : 0.0f;
    if (engine::SceneObject* below = _moreBelow.Get())
    {
        below->SetActive(hidden > 1.0f && at < hidden - 1.0f);
    }
    if (engine::SceneObject* above = _moreAbove.Get())
    {
        above->SetActive(hidden > 1.0f && at > 1.0f);
    }
}

void DeckBox::LayoutBox()
{
    engine::SceneObject* grid = _grid.Get();
    if (grid == nullptr)
    {
        return;
    }
    if (engine::ScrollView* scroll = _scroll.Get())
    {
        if (engine::RectTransform* content = scroll->Content())
        {
            content->SetSizeDelta(
                {VIEWPORT_SIZE.x,
                 std::max(VIEWPORT_SIZE.y, ContentHeight(static_cast<int>(_cards.size())))});
            content->SetAnchoredPosition({0.0f, 0.0f});
        }
        scroll->SetVerticalNormalizedPosition(1.0f);
    }
    if (auto* gridRect = grid->GetComponent<engine::RectTransform>())
    {
        const float height = BoxHeight(static_cast<int>(_cards.size()));
        engine::Log::Warning("rendering deck box with height: " +
                             std::to_string(static_cast<int>(height)));
        gridRect->SetSizeDelta({gridRect->SizeDelta().x, height});
        gridRect->SetAnchoredPosition({0.0f, 0.0f});
    }
    SyncCells();
    SyncCursor();
}

std::function<void()> DeckBox::TapAction(int index)
{
    const engine::Handle<DeckBox> self(this);
    return [self, index]
    {
        DeckBox* live = self.Get();
        if (live != nullptr && UiStackManager::Peek(MAIN) == live &&
            index < static_cast<int>(live->_cards.size()))
        {
            live->_cursor = index;
            live->SyncCursor();
            live->Inspect(index);
        }
    };
}

bool DeckBox::PlaceCard(std::size_t k)
{
    engine::SceneObject* grid = _grid.Get();
    if (grid == nullptr || k >= _cards.size() || _cards[k]->Id == SPACER_ID)
    {
        return false;
    }
    const std::shared_ptr<Tile>& card = _cards[k];
    View* view = OwnView(*card);
    if (view == nullptr)
    {
        view = TileViews::Bind(*card);
        if (view == nullptr)
        {
            return false;
        }
        _madeViews.push_back(card);
    }
    engine::SceneObject& tile = view->Object();
    tile.SetParent(grid, false);
    tile.GetTransform().SetLocalPosition(CellPosition(static_cast<int>(k)));
    tile.GetTransform().SetLocalScale({CARD_SCALE, CARD_SCALE, 1.0f});
    tile.SetActive(true);
    // The card answers a click as its cell does: whatever the card's pictures catch (a view that
    // was on the board keeps a sheet for its taps there) reaches its root.
    EnsureCardTap(tile).Action = TapAction(static_cast<int>(k));
    // In the grid a card shows its numbers as on the board: a player choosing what to trash
    // weighs a weapon's attack, an armour's block and a price.
    ShowDetails(*card);
    return true;
}

void DeckBox::Layout()
{
    LayoutBox();
    for (std::size_t k = 0; k < _cards.size(); ++k)
    {
        PlaceCard(k);
    }
    SyncCells();
}

void DeckBox::Render()
{
    CoroutineHandler::Instance().StopRoutine(_render);
    LayoutBox();
    _render = CoroutineHandler::Instance().StartRoutine(StartRender(this));
}

engine::Routine DeckBox::StartRender(engine::Handle<DeckBox> box)
{
    for (std::size_t k = 0;; ++k)
    {
        DeckBox* live = box.Get();
        if (live == nullptr || !live->_isOpen || k >= live->_cards.size())
        {
            if (live != nullptr)
            {
                live->_isRendering = false;
            }
            co_return;
        }
        live->_isRendering = true;
        if (live->PlaceCard(k))
        {
            co_await engine::NextFrame();
        }
    }
}

void DeckBox::SyncCells()
{
    engine::SceneObject* grid = _grid.Get();
    if (grid == nullptr)
    {
        return;
    }
    const engine::Handle<DeckBox> self(this);
    for (std::size_t k = 0; k < std::max(_cells.size(), _cards.size()); ++k)
    {
        if (k >= _cells.size())
        {
            engine::SceneObject& cell = grid->Manager().CreateObject("cell", *grid);
            cell.AddComponent<engine::RectTransform>().SetSizeDelta(CELL_HIT_SIZE);
            cell.AddComponent<engine::Image>().SetColor(engine::Color::Clear());
            const int index = static_cast<int>(k);
            cell.AddComponent<CardTap>().Action = TapAction(index);
            cell.AddComponent<CardHover>().Action = [self, index](bool entered)
            {
                DeckBox* live = self.Get();
                if (live == nullptr || index >= static_cast<int>(live->_cards.size()))
                {
                    return;
                }
                Tile& card = *live->_cards[static_cast<std::size_t>(index)];
                if (!entered)
                {
                    ShowInfoOnHoverBehavior::HideTile(card);
                }
                else if (UiStackManager::Peek(MAIN) == live)
                {
                    ShowInfoOnHoverBehavior::ShowTile(card);
                }
            };
            _cells.emplace_back(&cell);
        }
        engine::SceneObject* cell = _cells[k].Get();
        if (cell == nullptr)
        {
            continue;
        }
        const bool shown = k < _cards.size() && _cards[k]->Id != SPACER_ID;
        cell->SetActive(shown);
        cell->GetTransform().SetLocalPosition(CellPosition(static_cast<int>(k)));
        cell->SetAsFirstSibling();
    }
}

void DeckBox::Sync()
{
    engine::TextGraphic* subtitle = _subtitle.Get();
    if (subtitle == nullptr)
    {
        return;
    }
    if (!_subtitleOverride.empty())
    {
        subtitle->Object().SetActive(true);
        subtitle->SetText(_subtitleOverride);
        subtitle->SetColor(ArtPalette::BONE);
        return;
    }
    GameState* meta = CurrentRun::Meta();
    subtitle->Object().SetActive(meta != nullptr);
    if (meta == nullptr)
    {
        return;
    }
    subtitle->SetText(Formatted(StringResource::Misc::DECK_SIZE,
                                std::to_string(HeroUtil::NumCardsInDeck(meta->HeroDeck)),
                                std::to_string(Injector::MaxHeroDeckSize())));
    subtitle->SetColor(HeroUtil::IsDeckValid(meta->Hero.get(), meta->HeroDeck) ? ArtPalette::BONE
                                                                               : TOO_BIG);
}

void DeckBox::Inspect(int index)
{
    if (!_isOpen || index < 0 || index >= static_cast<int>(_cards.size()))
    {
        return;
    }
    const std::shared_ptr<Tile> card = _cards[static_cast<std::size_t>(index)];
    if (card->GetView() == nullptr)
    {
        return;
    }
    Sounds::PlaySound(Sounds::DECK_TILE_TAP);
    ShowInfoOnHoverBehavior::HideTile(*card);
    if (_onTileTapped)
    {
        _onTileTapped(*card);
        return;
    }
    const engine::Handle<DeckBox> self(this);
    OkCancelBottomBar* bar = OkCancelBottomBar::Create(CoreUiAssetsLoader::OK_TRASH_BOTTOM_BAR);
    _inspectionBar = bar;
    if (bar != nullptr)
    {
        // The button that reads "trash" trashes; the other puts the card back.
        bar->LeftAction = [self]
        {
            if (DeckBox* live = self.Get())
            {
                live->TrashSelected();
            }
        };
        bar->RightAction = [self]
        {
            DeckBox* live = self.Get();
            if (live != nullptr && live->_inspection.Get() != nullptr &&
                UiStackManager::Peek(MAIN) == live->_inspection.Get())
            {
                UiStackManager::Pop(MAIN);
            }
        };
        if (engine::Button* trash = bar->CancelButton())
        {
            const bool mayTrash = _isHeroDeck && ShopUtil::CanTrash();
            trash->Object().SetActive(mayTrash);
            if (mayTrash)
            {
                // What trashing does to the gems, in a bubble over the button.
                if (trash->Object().GetComponent<ShopPriceBehavior>() == nullptr)
                {
                    auto& price = trash->Object().AddComponent<ShopPriceBehavior>();
                    price.Price = ShopUtil::TrashGemChange(*card);
                    price.Adjustment = BUBBLE_AT;
                }
            }
        }
    }
    _selected = card;
    ShowDetails(*card);
    SelectItemScreen* screen = SelectItemScreen::Create(card, bar, true);
    _inspection = screen;
    if (screen == nullptr)
    {
        PutBack();
        return;
    }
    screen->Show().IncludeFlavor();
    screen->DismissAction = [self]
    {
        if (DeckBox* live = self.Get())
        {
            live->PutBack();
        }
    };
}

void DeckBox::ShowDetails(Tile& card)
{
    TileView* view = OwnView(card);
    if (view == nullptr)
    {
        return;
    }
    RemoveRenderer<BaseTileRenderer>(view->Object());
    PrimaryAttributeRenderer::AddTo(*view).Sync();
}

void DeckBox::PutBack()
{
    _inspection = nullptr;
    _inspectionBar = nullptr;
    if (_selected != nullptr)
    {
        Sounds::PlaySound(Sounds::DECK_TILE_PUT_DOWN);
        _selected = nullptr;
    }
    // Every card goes (back) to its cell: a trashed one has left the list already.
    engine::SceneObject* grid = _grid.Get();
    for (std::size_t k = 0; k < _cards.size() && grid != nullptr; ++k)
    {
        View* view = _cards[k]->GetView();
        if (view == nullptr)
        {
            continue;
        }
        engine::SceneObject& tile = view->Object();
        if (tile.Parent() != grid)
        {
            tile.SetParent(grid, true);
        }
        tile.SetActive(true);
        EnsureCardTap(tile).Action = TapAction(static_cast<int>(k));
        tile.SetAsLastSibling();
        engine::Tweens& tweens = tile.Manager().GetEngine().GetTweens();
        tweens.Kill(tile);
        engine::LocalMoveTo(tweens, tile, CellPosition(static_cast<int>(k)), RELAYOUT_SECONDS);
        engine::ScaleTo(tweens, tile, engine::Vec3{CARD_SCALE, CARD_SCALE, 1.0f}, RELAYOUT_SECONDS);
    }
    SyncCells();
    if (engine::ScrollView* scroll = _scroll.Get())
    {
        if (engine::RectTransform* content = scroll->Content())
        {
            content->SetSizeDelta(
                {VIEWPORT_SIZE.x,
                 std::max(VIEWPORT_SIZE.y, ContentHeight(static_cast<int>(_cards.size())))});
        }
    }
    SyncMoreHints();
    _cursor = std::min(_cursor, static_cast<int>(_cards.size()) - 1);
    SyncCursor();
}

void DeckBox::TrashSelected()
{
    const std::shared_ptr<Tile> card = _selected;
    GameState* meta = CurrentRun::Meta();
    if (card == nullptr || meta == nullptr || !_isHeroDeck || !ShopUtil::CanTrash() ||
        _inspection.Get() == nullptr || UiStackManager::Peek(MAIN) != _inspection.Get())
    {
        return;
    }
    if (meta->Gems() + ShopUtil::TrashGemChange(*card) < 0)
    {
        Sounds::PlaySound(Sounds::ERROR);
        ToastPresenter::Get().ShowError(StringResource::Errors::NOT_ENOUGH_GEMS, 2.0);
        return;
    }
    const engine::Handle<DeckBox> self(this);
    AreYouSureDialog* dialog = AreYouSureDialog::Create(
        TextCase::ToUpper(StringResource::Misc::ARE_YOU_SURE),
        StringResource::Shop::REMOVE_TILE_FROM_DECK,
        [self, card]
        {
            DeckBox* live = self.Get();
            if (live == nullptr || ShopUtil::TryTrash(card) != ShopOutcome::Done)
            {
                return;
            }
            Sounds::PlaySound(Sounds::DECK_TILE_TRASH);
            Sounds::PlayVelkinVo(Sounds::Velkin::VO_DISCARD_TILE);
            Sounds::PlaySound(Sounds::BUY_ITEM_IN_SHOP);
            live->_cards.erase(std::remove(live->_cards.begin(), live->_cards.end(), card),
                               live->_cards.end());
            if (card->GetView() != nullptr)
            {
                card->GetView()->Object().SetActive(false);
            }
            if (std::find(live->_madeViews.begin(), live->_madeViews.end(), card) !=
                live->_madeViews.end())
            {
                TileViews::Release(*card);
                live->_madeViews.erase(
                    std::remove(live->_madeViews.begin(), live->_madeViews.end(), card),
                    live->_madeViews.end());
            }
            live->_selected = nullptr;
            // The inspection leaves; its dismissal lays the grid out again.
            if (live->_inspection.Get() != nullptr &&
                UiStackManager::Peek(MAIN) == live->_inspection.Get())
            {
                UiStackManager::Pop(MAIN);
            }
            live->Sync();
            if (ShopBox* shop = ShopBox::Current())
            {
                shop->SyncGems();
            }
        },
        nullptr);
    if (dialog != nullptr)
    {
        dialog->Show();
    }
}

void DeckBox::Close()
{
    if (!_isOpen)
    {
        return;
    }
    _isOpen = false;
    CoroutineHandler::Instance().StopRoutine(_render);
    _isRendering = false;
    Sounds::PlaySound(Sounds::DECK_CLOSE);
    if (ShadeView* shade = _shade.Get())
    {
        shade->Dismiss();
    }
    _shade = nullptr;
    // A view the card had before the box opened goes back to its own look and taps.
    for (const auto& card : _cards)
    {
        ShowInfoOnHoverBehavior::HideTile(*card);
        if (View* view = card->GetView())
        {
            if (auto* tap = view->Object().GetComponent<CardTap>())
            {
                view->Object().Manager().Destroy(*tap);
            }
        }
        const bool isMade =
            std::find(_madeViews.begin(), _madeViews.end(), card) != _madeViews.end();
        if (!isMade && OwnView(*card) != nullptr)
        {
            ShowDetails(*card);
            OwnView(*card)->Sync();
        }
    }
    for (const auto& card : _madeViews)
    {
        if (card->GetView() != nullptr)
        {
            TileViews::Release(*card);
        }
    }
    _madeViews.clear();
    _cards.clear();
    _selected = nullptr;
    if (OkCancelBottomBar* bar = _bottomBar.Get())
    {
        bar->Dismiss();
    }
    _bottomBar = nullptr;
    Object().SetActive(false);
    std::function<void()> dismissed = std::move(_dismissed);
    _dismissed = nullptr;
    if (dismissed)
    {
        dismissed();
    }
    Dismissed.Raise(*this);
}

void DeckBox::MoveCursor(int step)
{
    const int count = static_cast<int>(_cards.size());
    const int next = _cursor + step;
    if (next >= 0 && next < count)
    {
        _cursor = next;
    }
    SyncCursor();
}

void DeckBox::SyncCursor()
{
    engine::SceneObject* frame = _cursorFrame.Get();
    if (frame == nullptr)
    {
        return;
    }
    const bool shown = _cursor >= 0 && _cursor < static_cast<int>(_cards.size());
    frame->SetActive(shown);
    if (!shown)
    {
        return;
    }
    frame->GetTransform().SetLocalPosition(CellPosition(_cursor));
    frame->SetAsFirstSibling();
    // The row of the selection stays in view.
    engine::ScrollView* scroll = _scroll.Get();
    engine::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr)
    {
        return;
    }
    const float top = -CellPosition(_cursor).y - TILE_SIZE / 2.0f - 20.0f;
    const float bottom = top + TILE_SIZE + 40.0f;
    engine::Vec2 at = content->AnchoredPosition();
    if (top < at.y)
    {
        at.y = std::max(0.0f, top);
    }
    else if (bottom > at.y + VIEWPORT_SIZE.y)
    {
        at.y = bottom - VIEWPORT_SIZE.y;
    }
    content->SetAnchoredPosition(at);
    SyncMoreHints();
}

SelectItemScreen* DeckBox::Inspection() const
{
    return _inspection.Get();
}

OkCancelBottomBar* DeckBox::InspectionBar() const
{
    return _inspectionBar.Get();
}

engine::TextGraphic* DeckBox::Subtitle() const
{
    return _subtitle.Get();
}

void DeckBox::OnGainFocus()
{
    if (OkCancelBottomBar* bar = _bottomBar.Get())
    {
        bar->Object().GetTransform().SetLocalScale(engine::Vec3::One());
    }
}

void DeckBox::OnLoseFocus()
{
    if (OkCancelBottomBar* bar = _bottomBar.Get())
    {
        bar->Object().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    }
}

void DeckBox::OnKeyPress(engine::KeyCode keyCode)
{
    if (KeyboardManager::IsConfirmButton(keyCode))
    {
        Inspect(_cursor);
    }
    else if (keyCode == KeyboardManager::GetLeftButton())
    {
        MoveCursor(-1);
    }
    else if (keyCode == KeyboardManager::GetRightButton())
    {
        MoveCursor(1);
    }
    else if (keyCode == KeyboardManager::GetUpButton())
    {
        MoveCursor(-PER_ROW);
    }
    else if (keyCode == KeyboardManager::GetDownButton())
    {
        MoveCursor(PER_ROW);
    }
}

} // namespace game
