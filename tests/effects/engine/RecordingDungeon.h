#pragma once

#include "model/Monster.h"
#include "model/Processor.h"
#include "tests/effects/engine/RecordingEffect.h"
#include "tests/support/RunFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace game::testing
{

// A processor that writes the deaths it hears to the journal, so a test sees where the
// processors come in a broadcast.
class RecordingProcessor final : public Processor
{
public:
    explicit RecordingProcessor(std::vector<std::string>* journal) : _journal(journal) {}

    void OnMonsterDefeated(Monster*, float) override
    {
        _journal->push_back("processor.OnMonsterDefeated");
    }

private:
    std::vector<std::string>* _journal;
};

// A dungeon in which every holder of effects holds recording effects named after their place:
//   board:   cell 0 "board0", cell 4 the monster "m4" (own effect "m4", special "m4special"),
//            cell 8 "board8";
//   belt:    slot 0 "belt0", slot 2 "belt2" (selected);
//   deck:    "deck0", then the monster "deckMonster" (special "deckMonsterSpecial");
//   perks:   "perk1", a perk without an effect, "perk2";
//   dungeon-wide "global1", "global2"; run-wide "run"; the journey dungeon's special "special".
// The journal starts empty once everything is in place.
class RecordingDungeon : public RunFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<RecordingEffect> Recorder(const std::string& name);
    // A tile (of kind T) with one recording effect of the same name.
    template <class T = Tile> std::shared_ptr<T> RecordingTile(const std::string& name)
    {
        auto tile = MakeTile<T>(name);
        tile->AddEffect(Recorder(name));
        return tile;
    }
    std::shared_ptr<Monster> RecordingMonster(const std::string& name);
    // The effect recorded under this name.
    RecordingEffect& Named(const std::string& name);
    void FightM4();

    std::shared_ptr<Tile> board0;
    std::shared_ptr<Monster> m4;
    std::shared_ptr<Tile> board8;
    std::shared_ptr<Tile> belt0;
    std::shared_ptr<Tile> belt2;
    std::shared_ptr<Tile> deck0;
    std::shared_ptr<Monster> deckMonster;
    SubDungeon* subDungeon = nullptr;

private:
    std::vector<std::shared_ptr<RecordingEffect>> _recorders;
};

} // namespace game::testing
