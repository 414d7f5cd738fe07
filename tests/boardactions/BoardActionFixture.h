#pragma once

#include "content/TileFactory.h"
#include "presenters/BoardActionViews.h"
#include "presenters/headless/HeadlessBoardActionViews.h"
#include "tests/content/RecordingViews.h"
#include "tests/support/SteppedRunFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{

// What the board effects show, written to a journal: the deck counter, the shakes, the
// tombstones' animation steps and the hero's change of look.
class RecordingBoardViews final : public HeadlessBoardActionViews
{
public:
    RecordingBoardViews() { BoardActionViews::Install(this); }
    ~RecordingBoardViews() override { BoardActionViews::Install(nullptr); }
    RecordingBoardViews(const RecordingBoardViews&) = delete;
    RecordingBoardViews& operator=(const RecordingBoardViews&) = delete;

    void SyncDeckRemaining() override { journal.push_back("deck count"); }
    void UpdateNextTileView() override { journal.push_back("next tile"); }
    void ShowHeroFormChange(Hero& /*hero*/, const std::string& asset) override
    {
        journal.push_back("form " + asset);
    }
    void SilenceNarrator(float /*seconds*/) override { journal.push_back("hush"); }

    std::vector<std::string> journal;
};

// A dungeon in progress on a headless engine the test steps, with a small catalogue of its own:
// rats and an ogre, a potion, a sword, a spell, a bear trap whose firing writes "fired <guid>"
// to the journal, a tombstone and its skeleton. Board and deck are written as their ids, "-"
// for an empty cell. The dungeon's processors are the after-gravity one only, so that a test
// ends the dungeon when it means to.
class BoardActionFixture : public SteppedRunFixture
{
protected:
    void SetUp() override;

    void SetTimeScale(double scale);

    std::map<std::string, TileFactory::Builder> catalogue;
    RecordingViews views;
    RecordingBoardViews boardViews;
};

} // namespace game::testing
