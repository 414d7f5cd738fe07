#pragma once

#include "core/Deck.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

#include <functional>
#include <memory>

namespace engine
{
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class DungeonState;
class GameState;
class Tile;

// The top bar's dungeon-deck counter: how many tiles and how many monsters are left to come,
// and a face-up preview of the next one. The preview shows a copy of the deck's top tile, so
// nothing done to it reaches the tile itself.
class DeckRemainingView final : public engine::Component
{
public:
    static constexpr float PREVIEW_FIGURE_SCALE = 2.0f;
    static constexpr const char* DEBOUNCE_KEY = "DeckRemainingView";

    // Follows the dungeon's deck (each handler once, however often it is called), then draws.
    void Observe(DungeonState& state);
    void AddListeners();
    void RemoveListeners();
    void Sync();
    void UpdateNextTileView();
    // Gives the preview back to its pool.
    void Release();

    // A tap on the preview: ignored while a battle is being entered, hammered taps act once,
    // and a run that forbids the notes opens nothing. What it opens is the notes' business.
    void OnPreviewTapped();
    // What a tap on the preview opens for the previewed tile; nothing until it is set.
    std::function<void(Tile&)> OpenNotes;

    engine::Handle<engine::TextGraphic> NumCardsRemainingText;
    engine::Handle<engine::TextGraphic> MonstersRemainingText;
    engine::Handle<engine::SceneObject> NextTileContainer;

    // The tile the preview shows (a copy of the deck's top tile), or none.
    Tile* PreviewTile() const { return _nextTile.get(); }
    engine::SceneObject* PreviewObject() const { return _nextTileView.Get(); }

protected:
    void OnDestroy() override { RemoveListeners(); }

private:
    Deck<Tile>* ObservedDeck() const;
    void OnDeckChanged();
    void BuildPreview(const Tile& top);

    DungeonState* _dungeonState = nullptr;
    engine::Handle<engine::SceneObject> _nextTileView;
    std::shared_ptr<Tile> _nextTile;
    engine::EventToken _addedToken{};
    engine::EventToken _drawnToken{};
    engine::EventToken _removedToken{};
    engine::EventToken _shuffledToken{};
};

// The counter on bars that offer a look at a deck: the hero deck's tiles (curses aside) and its
// most, as "14/20".
class DeckButton final : public engine::Component
{
public:
    void Sync();

    engine::Handle<engine::TextGraphic> CardCountText;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::EventToken _addedToken{};
    engine::EventToken _removedToken{};
    Deck<Tile>* _deck = nullptr;
    const GameState* _meta = nullptr;
};

} // namespace game
