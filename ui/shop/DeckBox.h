#pragma once

#include "core/StackableUi.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "presenters/DeckBoxPresenter.h"
#include "text/StaticText.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class SceneManager;
class SceneObject;
class ScrollView;
class TextGraphic;
} // namespace engine

namespace game
{

class OkCancelBottomBar;
class SelectItemScreen;
class ShadeView;
class Tile;
class TileView;

// A deck laid out three cards to a row in a scrolling box with a title and a subtitle. For the
// hero deck between dungeons it reads the deck size against its maximum (red while too big) and
// lets the player inspect a card and trash it: a curse costs gems, any other card gives some.
// Other decks (the tiles left in the dungeon) come with a title and subtitle of their own and
// their own tap. The arrow keys move a selection over the cards and confirm inspects it.
class DeckBox final : public engine::Component, public StackableUi, public StaticTextOwner
{
public:
    static constexpr float TILE_SIZE = 350.0f;
    static constexpr int PER_ROW = 3;
    static constexpr float FIRST_CELL_X = -TILE_SIZE;
    static constexpr float FIRST_CELL_Y = -190.0f;
    static constexpr float BOX_BASE_HEIGHT = 1000.0f;

    // The open box, or none.
    static DeckBox* Current();
    // The run's hero deck sorted by name; dismissed runs once when the box has closed.
    static DeckBox* OpenHeroDeck(std::function<void()> dismissed);
    static DeckBox* Open(const DeckBoxPresenter::Request& request, std::function<void()> dismissed);
    static engine::SceneObject& BuildTemplate(engine::SceneManager& scenes);
    // Where card k of the grid sits in the box: three to a row, rows going down.
    static engine::Vec3 CellPosition(int k);
    // The height the box's content needs for this many cards.
    static float ContentHeight(int cardCount);
    // The height of the box that holds the cards: a row per three full cards and a margin.
    static float BoxHeight(int cardCount);
    // The view the card names when it is still the card's own; none (and the stale name
    // forgotten) when the view has gone on to show another tile.
    static TileView* OwnView(Tile& card);
    // Sorted by name when asked, cards of the same name in deck order.
    static std::vector<std::shared_ptr<Tile>> Ordered(std::vector<std::shared_ptr<Tile>> cards,
                                                      bool byName);

    // The subtitle: the hero deck's size against its maximum, or the override text.
    void Sync();
    // The title the hero deck's box takes from the catalogue.
    std::vector<StaticTextField> StaticTextFields() override;
    void Inspect(int index);
    void TrashSelected();
    int Cursor() const { return _cursor; }
    // Cards are still being laid, one a frame.
    bool IsRendering() const { return _isRendering; }
    const std::vector<std::shared_ptr<Tile>>& Cards() const { return _cards; }
    SelectItemScreen* Inspection() const;
    OkCancelBottomBar* InspectionBar() const;
    engine::TextGraphic* Subtitle() const;

    void OnDismiss() override { Close(); }
    void OnGainFocus() override;
    void OnLoseFocus() override;
    bool IsDismissable() override { return true; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return &Object(); }
    void OnKeyPress(engine::KeyCode keyCode) override;

    // Raised with the box when it has closed, after the opener's own callback.
    engine::Event<DeckBox&> Dismissed;

private:
    // The hero deck's box takes its title from the catalogue; any other shows the one asked.
    static DeckBox* Open(const DeckBoxPresenter::Request& request, std::function<void()> dismissed,
                         bool bindStaticTexts);
    DeckBox& Show();
    // Every card at once, for a box already filled.
    void Layout();
    // Sizes the box and its cells at once, then lays one card a frame.
    void Render();
    static engine::Routine StartRender(engine::Handle<DeckBox> box);
    void LayoutBox();
    bool PlaceCard(std::size_t k);
    void PutBack();
    // What a click on the card of the grid's cell `index` does: it inspects that card.
    std::function<void()> TapAction(int index);
    // A card shows its price and big number, in the grid and inspected alike.
    static void ShowDetails(Tile& card);
    void Close();
    void MoveCursor(int step);
    void SyncCursor();
    // The click targets of the cells, one per card shown: a card's own drawing answers no
    // clicks on the interface layer.
    void SyncCells();
    // The arrows above and below the window show while cards are hidden that way.
    void SyncMoreHints();

    engine::Handle<engine::SceneObject> _grid;
    engine::Handle<engine::SceneObject> _cursorFrame;
    engine::Handle<engine::ScrollView> _scroll;
    engine::Handle<engine::TextGraphic> _title;
    engine::Handle<engine::TextGraphic> _subtitle;
    engine::Handle<engine::SceneObject> _moreBelow;
    engine::Handle<engine::SceneObject> _moreAbove;
    engine::Handle<OkCancelBottomBar> _bottomBar;
    engine::Handle<OkCancelBottomBar> _inspectionBar;
    engine::Handle<SelectItemScreen> _inspection;
    engine::Handle<ShadeView> _shade;
    std::vector<engine::Handle<engine::SceneObject>> _cells;
    std::vector<std::shared_ptr<Tile>> _cards;
    // The cards whose views the box made, released when it closes.
    std::vector<std::shared_ptr<Tile>> _madeViews;
    std::shared_ptr<Tile> _selected;
    std::function<void(Tile&)> _onTileTapped;
    std::function<void()> _dismissed;
    std::string _subtitleOverride;
    bool _isHeroDeck = false;
    engine::RoutineHandle _render;
    bool _isOpen = false;
    bool _isRendering = false;
    int _cursor = 0;
};

} // namespace game
