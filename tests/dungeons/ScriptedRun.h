#pragma once

// A whole standard journey played headless with the real catalogue by a scripted player that
// plays fairly with the hero's real numbers and by the screens' rules: it makes only the board
// taps the screens allow, uses its tiles through the game's own buttons, which spend them, and
// leaves a battle through the battle screen's own buttons. Before every blow it equips its
// weapons and armour (and takes them off for a fight it wins about as cheaply without them), and
// spends the abilities that help in a fight that costs health, paying a button's health price
// only with health to spare; it aims a targeted ability at the monster where it hurts most,
// readies its out-of-battle tiles before a fight, picks the fight it can win, takes what it
// wants and can afford into the belt (its last slot kept from a card of no use to it), discards
// for health while hurt, and flees or heals when the battle forecast says the next blow kills
// it. The hunter levels her companion and uses its pet abilities from the companion's own belt;
// the priest takes a tile that changes her form when that form pays. Between dungeons it takes
// its perk and treasure and buys what it wants in the shop. Nothing heals it between presses. A
// careful player (looksAhead) plays the same way but thinks each move on the board through
// first, on copies of the run. A hardy player's hero instead enters every dungeon with hit
// points and attack to spare, for the tests that need the journey played to its end. Shared by
// the dungeon tests and the full-run benchmark, so it holds no test assertions: what went wrong
// is written into the outcome.

#include "engine/MonotonicClock.h"
#include "profile/HeroClass.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace game
{
class Belt;
class Monster;
class Task;
class Tile;
} // namespace game

namespace game::players
{
class PlayerViews;
class PlayerTargeting;
enum class BoardTap;
} // namespace game::players

namespace game::scripted
{

// How a scripted run ended.
struct Outcome
{
    bool hasEnded = false;
    bool isVictory = false;
    int dungeonsCompleted = 0;
    int battles = 0;
    int actions = 0;
    // Battles left by the battle screen's flee button (or its way back, before the hero's first
    // blow), and belt tiles used through their button or aimed at a monster.
    int flights = 0;
    int uses = 0;
    // The levels the hunter's companion gained through the tier abilities of its own belt.
    int companionLevels = 0;
    // The times the priest changed form within a dungeon.
    int formChanges = 0;
    // The ids of the dungeons the journey drew, in travel order.
    std::vector<std::string> journey;
    // The dungeons entered, in order, each with the size of the deck it was dealt.
    std::vector<std::pair<std::string, int>> entered;
    // The run ended with the dungeon hero dead: its death was processed, whatever healed it after.
    bool heroDied = false;
    // The perks the player chose when a perk was offered, in the order taken, and the number of
    // offers it was shown.
    std::vector<std::string> perksTaken;
    int perkOffers = 0;
    // The cards the player took from the treasures between dungeons, in the order taken.
    std::vector<std::string> treasuresTaken;
    // The tiles the player bought in the shop between dungeons, in the order bought.
    std::vector<std::string> bought;
    // The ids the catalogue was asked for and does not know, in the order asked, each once.
    std::vector<std::string> missingTiles;
    // The board taps the player chose and the screens would have refused (a curse's discard, a
    // defended monster's fight), each as the tap and the tile's id; the player does not make
    // them, so empty unless its choices overlook the screens' rules.
    std::vector<std::string> refusedTaps;
    // Empty unless the run stopped short: a battle or the run that never ended, or what was left
    // waiting.
    std::string stuck;
    // Empty unless a task failed or an exception left the game: the first such failure.
    std::string failure;
    // The first failure of each trial of a careful player's move that broke the game on its
    // copy of the run; the move is not made, so the failure stays out of the run played.
    std::vector<std::string> trialFailures;
};

class PlayerPerkChoice;

// How much the player values a perk for a hero it plays this way: the perks that keep it alive
// or hit harder with what it finds come first, those that cost it health or attack last.
int PerkWorth(const std::string& perkId);

class ScriptedRun
{
public:
    // Frames stepped at most while waiting for the timeline to empty after one press. Long
    // frames: the waits are presentation pauses of tenths of a second.
    static constexpr int SETTLE_FRAME_LIMIT = 600;
    static constexpr double FRAME_SECONDS = 0.1;
    // Presses of the fight button in one battle before the run counts as stuck.
    static constexpr int ROUND_LIMIT = 200;
    // Player actions in the whole run before it counts as stuck.
    static constexpr int ACTION_LIMIT = 3000;
    static constexpr int HARDY_HIT_POINTS = 500;
    static constexpr int HARDY_ATTACK = 25;
    // Rounds the player looks ahead when it weighs a fight.
    static constexpr int LOOKAHEAD_ROUNDS = 40;

    ScriptedRun();
    ~ScriptedRun();
    ScriptedRun(const ScriptedRun&) = delete;
    ScriptedRun& operator=(const ScriptedRun&) = delete;

    // Runs before every press of the fight button; the harness's own tests use it to make a
    // battle that cannot end or a task that fails.
    std::function<void(Monster& monster)> beforeRound;
    // Hears a line for each move the player makes and each dungeon it enters, when set: the
    // full-run tool prints them to show how a run went.
    std::function<void(const std::string& line)> trace;
    // When set, the player weighs each move on the board as a careful player thinks a move
    // through: every move the screens allow (a take, a discard, a fight, or the move it would
    // make anyway) is tried on a copy of the run, the run's own save, and played on by the
    // plain player to the dungeon's end; the move whose dungeon ends best is the one made.
    bool looksAhead = false;

    // Needs the engine installed (EngineHost). The content's deck builder deals the dungeons
    // and the game's card pools are loaded; the player's own views and target picking are
    // installed until Uninstall.
    void Install();
    void Uninstall();

    // A hardy player's hero enters every dungeon with hit points and attack to spare, so the
    // journey is played to its last dungeon whatever the content deals.
    Outcome Play(std::int32_t seed, HeroClass heroClass = HeroClass::warrior, bool isHardy = false);

    // Queues the start of a new standard journey of the seed for the hero, shown on the journey
    // map, as the hero selection starts one (on the harder level given); the caller steps the
    // engine to play it.
    static void QueueStandardRun(std::int32_t seed, HeroClass heroClass, int prestigeLevel = 0);

private:
    // What the player expects of a fight from here: whether the hero outlives the monster in
    // the rounds it looks ahead, and the hit points it loses on the way.
    struct Forecast
    {
        bool isWon = false;
        int hpLost = 0;
    };

    // A first move the player may weigh: a board tile taken, discarded or fought (cell), a belt
    // tile used (slot), a targeted one aimed (both), or (neither) the move the plain player
    // makes.
    struct Move
    {
        players::BoardTap tap;
        int cell = -1;
        int slot = -1;
    };
    // What the player keeps in mind across moves, kept aside while it tries a move.
    struct Memory
    {
        std::set<std::string> fled;
        std::set<std::string> aimed;
        std::set<std::string> refusedTiers;
        int replaceSlot = -1;
        int enteredIndex = -1;
    };

    void PlayRun(std::int32_t seed, HeroClass heroClass, Outcome& outcome);
    // The move whose trial ends the dungeon best, made; false when there was no choice to weigh
    // (the plain player's move is made then).
    bool LookAhead(Outcome& outcome);
    std::vector<Move> CandidateMoves() const;
    void MakeMove(const Move& move, Outcome& outcome);
    // The targeted ability of the belt's slot aimed at the board's cell; false when the cell is
    // not one of its targets.
    bool AimAt(int slot, int cell, Outcome& outcome);
    // Plays the move on the run as it is, then on to the dungeon's end; how well it ended.
    long TryMove(const Move& move);
    // The run put back as it was saved, with the player's views of the old one forgotten.
    void Restore(const std::string& saved, const Memory& memory);
    void StartRun(std::int32_t seed, HeroClass heroClass, Outcome& outcome);
    void NoteEntered(Outcome& outcome);
    // One move on the board: a tile taken or discarded, an ability aimed, or a fight.
    void PlayBoard(Outcome& outcome);
    bool TakeOrDiscard(const std::shared_ptr<Tile>& tile, bool mayTake, Outcome& outcome);
    bool ChooseFromDraft(Outcome& outcome);
    // The belt's targeted abilities, the hero's when none is given.
    bool AimAbility(Outcome& outcome, Belt* belt = nullptr);
    // A targeted pet ability of the companion's belt, aimed out of battle through its belt.
    bool AimPetAbility(Outcome& outcome);
    // From the companion's belt back to the hero's, through its own button.
    void BackToHeroBelt(Belt& own, Outcome& outcome);
    void PrepareFight(Outcome& outcome);
    void Fight(Monster& monster, Outcome& outcome);
    // Before a press: weapons and armour on, abilities that help used, a potion when the
    // forecast says death. False when the blow would still kill the hero.
    bool PrepareBlow(Monster& monster, Outcome& outcome);
    void EquipPassives();
    // The companion of the hero's belt raised a level with the gold at hand, out of battle:
    // its belt shown, its next tier ability paid for, the pet ability it wants most drafted,
    // and back to the hero's belt. False when it has no companion or no tier it can pay for.
    bool LevelCompanion(Outcome& outcome);
    // In a battle the companion fights: the pet abilities of its own belt that help now.
    void UsePetAbilities(Outcome& outcome);
    // Uses the tile of the belt (the hero's when none is given).
    bool Use(Tile& tile, Outcome& outcome, Belt* belt = nullptr);
    int Want(const Tile& tile) const;
    bool Heals(const Tile& tile) const;
    // Bare: as if the hero wore no weapon and no armour.
    Forecast Weigh(Monster& monster, bool isBare = false) const;
    // Takes off the weapons and armour worn when the fight is won about as cheaply without them,
    // so that they last for a fight that needs them.
    void SpareWornItems(Monster& monster);
    void Select(Tile& tile, Belt* belt = nullptr);
    void Tap(std::shared_ptr<Task> task);
    // Whether the screens let the board tap through; a refused one is noted in the outcome.
    bool MayTap(players::BoardTap tap, Tile& tile, Outcome& outcome) const;
    void MakeHardy() const;
    // The shop between dungeons as the player uses it: what it wants, while it can pay.
    void Shop(Outcome& outcome);
    // The perk offer as the player answers it: the offered perk it values most is taken.
    void ChoosePerk();
    // The treasure as the player answers it: the rarest card on offer, the first of equals.
    int ChooseTreasure(const std::vector<std::shared_ptr<game::Tile>>& contents);
    friend class PlayerPerkChoice;
    void Pause();
    static void Settle(Outcome& outcome, const std::string& what);
    void Trace(const std::string& line) const;
    // The hero's hit points, the gold and the belt, for a trace line.
    static std::string Describe();

    engine::ManualClock _clock;
    std::unique_ptr<players::PlayerViews> _views;
    std::shared_ptr<players::PlayerTargeting> _targeting;
    Outcome* _playing = nullptr;
    int _replaceSlot = -1;
    bool _isHardy = false;
    int _enteredIndex = -1;
    // The monsters fled from in this dungeon, and the abilities aimed since the last other move.
    std::set<std::string> _fled;
    std::set<std::string> _aimed;
    // The companion's tier abilities that refused their payment in this dungeon.
    std::set<std::string> _refusedTiers;
    // Set while a move is being tried on a copy of the run, and the first failure of the trial.
    bool _isTrying = false;
    std::string _trialFailure;
};

} // namespace game::scripted
