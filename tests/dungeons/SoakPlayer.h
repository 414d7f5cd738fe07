#pragma once

// A seeded random player for soaking the whole game: at every turn it lists what a player could
// do now (tap a board tile to fight, take or discard it, select a belt tile or a tile of the
// companion's own belt, press a tile's button, aim at a marked target, fight a round, flee,
// answer a choose-one screen, give up a belt tile for a new one or cancel, travel on) and does
// one of them, each equally likely. Between dungeons it takes a treasure's card or puts the
// box back, takes a perk or closes the perk choice without one, and at the bar goes on, opens
// the gem shop (to buy a card of its stock, reroll the stock, open the deck box or leave) or
// opens the deck box (to trash a card or close it); a trash or a buy picks its card at random,
// so that a deck of many cards is not trashed away at once. It departs on the journey map,
// at times with a double tap, and a campaign sets out on a location it picks on the campaign
// map among those its profile has opened. Now and then, in a
// dungeon, in a battle or between dungeons, it saves the run, drops it and resumes it from the
// save, and the save the resumed run writes must be the one it was resumed from, but for the
// members a resume may change (CHANGED_BY_A_CONTINUE). It plays every hero, the campaign of each,
// the mutation modifiers, the daily challenge of many dates, the endless dungeon, the explorer
// with random helps, boss mode on and off and prestige 0 to 8, with a new player's profile,
// and in half the runs keeps the hero standing so that the run goes deep; all chosen by the
// run's seed, so a run seed replays its run. What went wrong is written into the report:
// nothing here asserts.

#include "engine/MonotonicClock.h"
#include "profile/HeroClass.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game
{
class SaveData;
class Tile;
} // namespace game

namespace game::players
{
class PlayerViews;
class PlayerTargeting;
} // namespace game::players

namespace game::soak
{

class SoakBetweenScreens;
class SoakDeckBoxes;
class SoakJourneyMap;

// What a run seed plays.
struct RunSetup
{
    // "standard", "boss mode", "campaign", a modifier's name, "daily <date>", "Endless" or
    // "explorer".
    std::string mode;
    HeroClass heroClass = HeroClass::warrior;
    int prestige = 0;
    // The hero is healed whenever it runs low, so the run goes on through many dungeons.
    bool hardy = false;
};

struct Failure
{
    std::int32_t runSeed = 0;
    std::string setup;
    std::string what;
};

struct Report
{
    int runs = 0;
    int dungeons = 0;
    int actions = 0;
    int resumes = 0;
    int resumesInBattle = 0;
    int resumesBetweenDungeons = 0;
    int wins = 0;
    // Runs that entered a third dungeon.
    int deepRuns = 0;
    int cancelledChoices = 0;
    // What the gem shop and the deck box changed: cards bought, stocks rerolled, cards
    // trashed.
    int purchases = 0;
    int rerolls = 0;
    int trashes = 0;
    // The states staged at the start of a dungeon: a Seek taken (drafts opened), and a battle in
    // which a tile that changes the board was used (those that dealt a boss onto the board while
    // the battle went on), with the kinds of monster fought in them.
    int stagedSeeks = 0;
    int stagedDrafts = 0;
    int stagedBattles = 0;
    int bossesDealtInBattle = 0;
    std::set<std::string> stagedMonsterKinds;
    int monsterKindsInCatalogue = 0;
    std::vector<Failure> failures;
};

class SoakPlayer
{
public:
    // Player actions in one run before it stops; an endless run still alive there passes.
    static constexpr int ACTION_CAP = 2000;
    // A hardy run stops (and passes) once it has entered one dungeon past the third, or after
    // this many actions.
    static constexpr int HARDY_ACTION_CAP = 600;
    // A hardy hero below this many hit points is healed to HARDY_HIT_POINTS.
    static constexpr int HARDY_FLOOR = 10;
    static constexpr int HARDY_HIT_POINTS = 40;
    // Frames stepped at most after one action while waiting for the timeline to empty.
    static constexpr int SETTLE_FRAME_LIMIT = 600;
    static constexpr double FRAME_SECONDS = 0.1;
    // One action in this many saves, drops and resumes the run; between dungeons, where a
    // player does little, one in BETWEEN_RESUME_ODDS.
    static constexpr int RESUME_ODDS = 30;
    static constexpr int BETWEEN_RESUME_ODDS = 3;
    static constexpr int HIGHEST_PRESTIGE = 8;

    SoakPlayer();
    ~SoakPlayer();
    SoakPlayer(const SoakPlayer&) = delete;
    SoakPlayer& operator=(const SoakPlayer&) = delete;

    // Needs the engine installed and a data folder for the run's saves. The player's views,
    // target picking, replace screen and perk choice stay installed until Uninstall.
    void Install();
    void Uninstall();

    // Plays the runs of the seeds from firstSeed on until at least dungeons dungeons were
    // entered.
    Report Soak(std::int32_t firstSeed, int dungeons);
    // Plays the run of the seed into the report.
    void PlayRun(std::int32_t runSeed, Report& report);

    // Hears each run's seed and setup before it starts, when set: a soak that crashes the
    // process still names the run to replay.
    std::function<void(std::int32_t runSeed, const std::string& setup)> beforeRun;
    // Hears each action's name before it is done, when set.
    std::function<void(const std::string& action)> beforeAction;

    static RunSetup SetupFor(std::int32_t runSeed);
    static std::string Describe(const RunSetup& setup);

private:
    friend class SoakBetweenScreens;
    friend class SoakDeckBoxes;
    friend class SoakJourneyMap;

    void StartRun(const RunSetup& setup, std::int32_t runSeed);
    // The campaign map of a campaign start: the profile has reached a location drawn from the
    // seed, and the player picks one of the open ones and sets out. False when it cannot.
    bool SetOutOnTheCampaignMap(HeroClass heroClass, std::int32_t runSeed);
    // The actions of the bar, the gem shop, the deck box and the journey map between
    // dungeons, added through add; false when none of them is on show.
    bool
    AddBetweenDungeonActions(const std::function<void(std::string, std::function<void()>)>& add);
    // One action, chosen at random among those the game allows now; false when there is none.
    bool Act();
    // At a dungeon's start, now and then, the board is made into a state random play meets
    // rarely, and the player makes its move there: a Seek to take beside cheap tiles (at times
    // beside a Blessing of Magic, with an empty or a full belt, with a deck of one card or none),
    // or a battle against a monster of any kind, a boss next in the deck, in which a tile that
    // changes the board is used. Random play goes on from there.
    void Stage(Report& report);
    void StageSeek(Report& report);
    void StageBattle(Report& report);
    void ChoosePerk();
    // The perk choice closed without a perk, as its cancel does.
    void CancelPerkChoice();
    void SaveDropAndResume();
    void KeepHeroStanding() const;
    // A screen on show waits for the player's answer.
    bool WaitsForPlayer() const;
    // Drops what the player saw on the screens, as leaving the run drops them.
    void ForgetScreens();
    // Steps until no task waits; false when some still wait after the limit.
    bool Settle();
    void Pause();
    int Pick(int count);

    engine::ManualClock _clock;
    std::unique_ptr<players::PlayerViews> _views;
    std::shared_ptr<players::PlayerTargeting> _targeting;
    std::unique_ptr<class Chooser> _chooser;
    std::string _lastAction;
    bool _wasInBattle = false;
    bool _hardy = false;
    // What the last resume changed in the save, or why it could not be checked; empty when
    // the resumed run saved what it was resumed from.
    std::string _resumeFault;
    int _cancelledChoices = 0;
    // The between-dungeon screens on show, waiting for the player: the treasure box, the perk
    // choice, the bar's Go.
    std::vector<std::string> _treasure;
    std::function<void(int)> _closeTreasure;
    std::function<void()> _finishPerks;
    std::function<void()> _closePerks;
    bool _isPerkChoiceOpen = false;
    std::function<void()> _go;
    // The gem shop on show, and what its leaving runs.
    std::function<void()> _closeShop;
    // The deck box on show: the cards it lists, whether they are the run's hero deck (which
    // may be trashed from), and what its closing runs.
    bool _isDeckOpen = false;
    std::vector<std::shared_ptr<Tile>> _deckCards;
    bool _isHeroDeckShown = false;
    std::function<void()> _closeDeck;
    // The journey map on show: its departure.
    std::function<void()> _depart;
    int _purchases = 0;
    int _rerolls = 0;
    int _trashes = 0;
    std::shared_ptr<SaveData> _previousProfile;
};

} // namespace game::soak
