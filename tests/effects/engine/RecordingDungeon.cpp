#include "tests/effects/engine/RecordingDungeon.h"

#include "content/TileFactory.h"
#include "core/Stat.h"
#include "effects/base/TargetedEffect.h"
#include "model/Journey.h"
#include "model/SubDungeon.h"
#include "rules/ExhaustedItemManager.h"
#include "rules/ProcessorPipeline.h"

#include <stdexcept>

namespace game::testing
{

void RecordingDungeon::SetUp()
{
    RunFixture::SetUp();
    ExhaustedItemManager::Instance().Clear();
    TileFactory::SetAllTilesLookup({});
    board0 = Place(RecordingTile("board0"), 0);
    m4 = Place(RecordingMonster("m4"), 4);
    board8 = Place(RecordingTile("board8"), 8);
    belt0 = Carry(RecordingTile("belt0"), 0);
    belt2 = Carry(RecordingTile("belt2"), 2);
    TheBelt().SelectTile(belt2, true);
    deck0 = RecordingTile("deck0");
    deckMonster = RecordingMonster("deckMonster");
    Dungeon().DungeonDeck.AddCard(deck0);
    Dungeon().DungeonDeck.AddCard(deckMonster);
    GivePerk(Recorder("perk1"), "Perk1");
    GivePerk(nullptr, "PerkWithoutEffect");
    GivePerk(Recorder("perk2"), "Perk2");
    Dungeon().GlobalEffects.push_back(Recorder("global1"));
    Dungeon().GlobalEffects.push_back(Recorder("global2"));
    Meta().AddGlobalEffect(Recorder("run"));
    Meta().CurrentJourney = std::make_unique<Journey>();
    auto dungeon = std::make_unique<SubDungeon>();
    dungeon->SpecialEffects.push_back(Recorder("special"));
    subDungeon = dungeon.get();
    Meta().CurrentJourney->Dungeons.push_back(std::move(dungeon));
    Meta().CurrentDungeonIndex = 0;
    journal.clear();
}

void RecordingDungeon::TearDown()
{
    ExhaustedItemManager::Instance().Clear();
    TargetedEffect::SetSupport(nullptr);
    Effect::SetConjuringFactory({});
    TileFactory::SetAllTilesLookup({});
    RunFixture::TearDown();
}

std::shared_ptr<RecordingEffect> RecordingDungeon::Recorder(const std::string& name)
{
    auto recorder = std::make_shared<RecordingEffect>(name, &journal);
    _recorders.push_back(recorder);
    return recorder;
}

std::shared_ptr<Monster> RecordingDungeon::RecordingMonster(const std::string& name)
{
    auto monster = RecordingTile<Monster>(name);
    monster->Hp = std::make_unique<Stat>(10);
    monster->Specials.push_back(Recorder(name + "special"));
    return monster;
}

RecordingEffect& RecordingDungeon::Named(const std::string& name)
{
    for (const auto& recorder : _recorders)
    {
        if (recorder->Name() == name)
        {
            return *recorder;
        }
    }
    throw std::invalid_argument("no recorder named " + name);
}

void RecordingDungeon::FightM4()
{
    BeginBattle(*m4);
    journal.clear();
}

} // namespace game::testing
