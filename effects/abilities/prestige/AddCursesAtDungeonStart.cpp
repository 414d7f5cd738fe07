#include "effects/abilities/prestige/AddCursesAtDungeonStart.h"

#include "core/GlobalProvider.h"
#include "core/RenamedField.h"
#include "engine/json/ObjectMapping.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Tile.h"
#include "rules/TileUtil.h"

namespace game
{

AddCursesAtDungeonStart::AddCursesAtDungeonStart()
{
    DungeonStartedAction = [this] { OnDungeonStart(); };
}

AddCursesAtDungeonStart::AddCursesAtDungeonStart(int dungeonIndex, int quantity)
    : AddCursesAtDungeonStart()
{
    _dungeonIndex = dungeonIndex;
    _quantity = quantity;
}

AddCursesAtDungeonStart::~AddCursesAtDungeonStart() = default;

void AddCursesAtDungeonStart::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_dungeonIndex", _dungeonIndex);
    mapper.Field("_quantity", _quantity);
    RenamedField(mapper, "_isCompleted", "_hasAdded", _isCompleted);
}

void AddCursesAtDungeonStart::OnDungeonStart()
{
    GameState* meta = CurrentRun::Meta();
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (_isCompleted || meta == nullptr || dungeon == nullptr ||
        meta->CurrentDungeonIndex != _dungeonIndex)
    {
        return;
    }
    _isCompleted = true;
    Provider* provider = &GlobalProvider::Provider();
    for (int i = 0; i < _quantity; ++i)
    {
        const auto curse = TileUtil::RandomCurse(&meta->Rng);
        // No curse in the catalogue: nothing to add.
        if (curse == nullptr)
        {
            continue;
        }
        if (auto forHero = Catalogue::Get().TileById(curse->Id, provider))
        {
            meta->HeroDeck.AddCard(forHero);
        }
        if (auto forDungeon = Catalogue::Get().TileById(curse->Id, provider))
        {
            dungeon->DungeonDeck.AddCard(forDungeon);
        }
        // Each curse is shuffled in as it comes, so the next draw meets a deck already mixed.
        dungeon->DungeonDeck.Shuffle(true, meta->Rng);
    }
}

} // namespace game
