#include "ui/hud/DeckRemainingView.h"

#include "core/DebounceHelper.h"
#include "core/Timeline.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"
#include "model/Attack.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameState.h"
#include "model/Injector.h"
#include "model/Monster.h"
#include "model/Tile.h"
#include "model/TileExt.h"
#include "rules/HeroUtil.h"
#include "tasks/BeginMonsterBattle.h"
#include "text/StringResource.h"
#include "text/strings/Misc.h"
#include "ui/behaviours/ClickMonitorBehavior.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/views/MonsterView.h"
#include "ui/views/TileView.h"

#include <algorithm>
#include <string>

namespace game
{
namespace
{

// The preview's monster shows the live monster's attack pattern and current attack. The
// attacks are copies owned by the preview's monster, so nothing the preview does to them (its
// views bind to them) reaches the monster in the deck.
void CopyAttacks(const Monster& source, Monster& copy)
{
    copy.SpecialDescription = source.SpecialDescription;
    copy.Attacks.clear();
    copy.CurrentAttack = nullptr;
    for (const auto& attack : source.Attacks)
    {
        if (attack == nullptr)
        {
            continue;
        }
        auto own = std::make_shared<Attack>(*attack);
        own->Owner = &copy;
        if (attack == source.CurrentAttack)
        {
            copy.CurrentAttack = own;
        }
        copy.Attacks.push_back(std::move(own));
    }
    if (copy.CurrentAttack == nullptr && source.CurrentAttack != nullptr)
    {
        copy.CurrentAttack = std::make_shared<Attack>(*source.CurrentAttack);
        copy.CurrentAttack->Owner = &copy;
    }
}

} // namespace

void DeckRemainingView::Observe(DungeonState& state)
{
    RemoveListeners();
    _dungeonState = &state;
    AddListeners();
    UpdateNextTileView();
    Sync();
}

Deck<Tile>* DeckRemainingView::ObservedDeck() const
{
    // A dungeon that has ended is no longer there to read.
    if (_dungeonState == nullptr || _dungeonState != CurrentRun::Dungeon())
    {
        return nullptr;
    }
    return &_dungeonState->DungeonDeck;
}

void DeckRemainingView::AddListeners()
{
    RemoveListeners();
    Deck<Tile>* deck = ObservedDeck();
    if (deck == nullptr)
    {
        return;
    }
    _addedToken = deck->CardAdded.Subscribe([this](const auto&) { OnDeckChanged(); });
    _drawnToken = deck->CardDrawn.Subscribe([this](const auto&) { Sync(); });
    _removedToken = deck->CardRemoved.Subscribe([this](const auto&) { OnDeckChanged(); });
    _shuffledToken = deck->Shuffled.Subscribe([this] { OnDeckChanged(); });
}

void DeckRemainingView::RemoveListeners()
{
    if (Deck<Tile>* deck = ObservedDeck())
    {
        deck->CardAdded.Unsubscribe(_addedToken);
        deck->CardDrawn.Unsubscribe(_drawnToken);
        deck->CardRemoved.Unsubscribe(_removedToken);
        deck->Shuffled.Unsubscribe(_shuffledToken);
    }
    _addedToken = {};
    _drawnToken = {};
    _removedToken = {};
    _shuffledToken = {};
}

void DeckRemainingView::OnDeckChanged()
{
    Sync();
    UpdateNextTileView();
}

void DeckRemainingView::Sync()
{
    Deck<Tile>* deck = ObservedDeck();
    const auto& cards =
        deck != nullptr ? deck->CardsReadOnly() : std::vector<std::shared_ptr<Tile>>{};
    const auto monsters = std::count_if(
        cards.begin(), cards.end(),
        [](const auto& tile) { return tile != nullptr && tile->AsMonster() != nullptr; });
    if (engine::TextGraphic* text = NumCardsRemainingText.Get())
    {
        text->SetText(StringResource::Format(StringResource::Misc::CARDS_LEFT, cards.size()));
    }
    if (engine::TextGraphic* text = MonstersRemainingText.Get())
    {
        text->SetText(std::to_string(monsters));
    }
    Object().SetActive(!cards.empty());
    UpdateNextTileView();
}

void DeckRemainingView::UpdateNextTileView()
{
    Deck<Tile>* deck = ObservedDeck();
    const Tile* top =
        deck != nullptr && deck->TotalCount() > 0 ? deck->CardsReadOnly().front().get() : nullptr;
    if (top == nullptr)
    {
        Release();
        return;
    }
    if (_nextTileView.Get() != nullptr && _nextTile != nullptr && _nextTile->Guid == top->Guid)
    {
        _nextTileView->SetActive(true);
        return;
    }
    Release();
    BuildPreview(*top);
}

void DeckRemainingView::BuildPreview(const Tile& top)
{
    std::shared_ptr<Tile> copy = TileExt::Clone(&top);
    if (copy == nullptr)
    {
        return;
    }
    if (copy->GetView() == nullptr)
    {
        DungeonViews::CreateTileView(*copy);
    }
    View* view = copy->GetView();
    if (view == nullptr)
    {
        return;
    }
    engine::SceneObject& preview = view->Object();
    Scenes().GetEngine().GetTweens().Kill(preview);
    if (engine::SceneObject* container = NextTileContainer.Get())
    {
        preview.SetParent(container, false);
    }
    preview.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    preview.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    if (Monster* monster = copy->AsMonster())
    {
        if (const Monster* source = const_cast<Tile&>(top).AsMonster())
        {
            CopyAttacks(*source, *monster);
        }
        if (auto* monsterView = dynamic_cast<MonsterView*>(view))
        {
            if (engine::SkeletonGraphic* figure = monsterView->Figure())
            {
                figure->Object().GetTransform().SetLocalScale(
                    {PREVIEW_FIGURE_SCALE, PREVIEW_FIGURE_SCALE, 1.0f});
            }
        }
        view->Sync();
    }
    else if (copy->AsItem() != nullptr || copy->AsAbility() != nullptr)
    {
        for (const auto& effect : std::vector(copy->EffectsReadOnly()))
        {
            effect->OnTileAttached();
        }
    }
    auto* monitor = preview.GetComponent<ClickMonitorBehavior>();
    if (monitor == nullptr)
    {
        monitor = &preview.AddComponent<ClickMonitorBehavior>();
    }
    const engine::Handle<DeckRemainingView> self(this);
    monitor->OnClickAction = [self]
    {
        if (DeckRemainingView* live = self.Get())
        {
            live->OnPreviewTapped();
        }
    };
    _nextTile = std::move(copy);
    _nextTileView = preview;
    preview.SetActive(true);
    Object().SetActive(true);
}

void DeckRemainingView::Release()
{
    engine::SceneObject* preview = _nextTileView.Get();
    if (preview != nullptr)
    {
        if (auto* monitor = preview->GetComponent<ClickMonitorBehavior>())
        {
            monitor->OnClickAction = nullptr;
        }
        if (auto* tileView = preview->GetComponent<TileView>())
        {
            tileView->Release();
        }
        if (auto* view = preview->GetComponent<View>())
        {
            view->Detach();
        }
        preview->SetParent(nullptr, false);
        preview->SetActive(false);
    }
    _nextTileView = nullptr;
    _nextTile = nullptr;
}

void DeckRemainingView::OnPreviewTapped()
{
    if (Timeline::Instance().QueuedEventCount<BeginMonsterBattle>("main") > 0)
    {
        return;
    }
    const engine::Handle<DeckRemainingView> self(this);
    DebounceHelper::Instance().Debounce(
        DEBOUNCE_KEY,
        [self]
        {
            DeckRemainingView* live = self.Get();
            if (live == nullptr || live->_nextTile == nullptr || !live->OpenNotes)
            {
                return;
            }
            const GameState* game = CurrentRun::Meta();
            if (game != nullptr && game->CustomModifiers != nullptr &&
                !game->CustomModifiers->CanViewVelkinsNotes)
            {
                return;
            }
            // The notes may outlive the preview: they keep the tile they show.
            const std::shared_ptr<Tile> tile = live->_nextTile;
            live->OpenNotes(*tile);
        });
}

void DeckButton::OnStart()
{
    Sync();
    _meta = CurrentRun::Meta();
    _deck = &Injector::HeroDeck();
    _addedToken = _deck->CardAdded.Subscribe([this](const auto&) { Sync(); });
    _removedToken = _deck->CardRemoved.Subscribe([this](const auto&) { Sync(); });
}

void DeckButton::OnDestroy()
{
    // The run whose deck it followed may have ended; a deck of no run lives on.
    if (_deck != nullptr && _meta == CurrentRun::Meta())
    {
        _deck->CardAdded.Unsubscribe(_addedToken);
        _deck->CardRemoved.Unsubscribe(_removedToken);
    }
    _deck = nullptr;
}

void DeckButton::Sync()
{
    if (engine::TextGraphic* text = CardCountText.Get())
    {
        text->SetText(std::to_string(HeroUtil::NumCardsInDeck(Injector::HeroDeck())) + "/" +
                      std::to_string(Injector::MaxHeroDeckSize()));
    }
}

} // namespace game
