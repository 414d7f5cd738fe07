/*
 * Plays whole runs by choosing at random among the moves the screens offer, and records the first
 * failure of each run. Soak takes seed after seed; for each, PlayRun resets the state, derives a
 * setup, starts the run and alternates Act and Settle until the run ends, a cap is reached or
 * something fails. The installed screens park their callbacks in the SoakPlayer, where
 * WaitsForPlayer sees them as the player's turn and Act turns them into actions. Setup draws come
 * from Mix and move draws from Pick, so a seed replays a run only while both are asked in the same
 * order.
 */
#include "tests/dungeons/SoakPlayer.h"

#include "content/Campaigns.h"
#include "content/HeroFactory.h"
#include "content/TraitPack.h"
#include "core/ActionTask.h"
#include "core/DebounceHelper.h"
#include "core/Deck.h"
#include "core/EngineHost.h"
#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/WaitForCoroutineTask.h"
#include "effects/abilities/modifiers/AddGems.h"
#include "effects/abilities/modifiers/IncreaseStartingMaxDeckSize.h"
#include "effects/abilities/modifiers/ModifyGoldFromDefeatingEnemies.h"
#include "effects/abilities/modifiers/ReduceBossHp.h"
#include "effects/abilities/modifiers/ReduceEnemyNumberInDeck.h"
#include "effects/base/triggers/WhenDungeonCompleted.h"
#include "effects/base/triggers/WhenDungeonStarts.h"
#include "effects/items/attack/Flex.h"
#include "effects/items/drafts/ChoosePerk.h"
#include "effects/items/gold/GainGold.h"
#include "effects/items/healing/IncreaseHeroMaxHp.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "model/BattleState.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Campaign.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DailyChallenge.h"
#include "model/DungeonState.h"
#include "model/Effect.h"
#include "model/GameMode.h"
#include "model/GameState.h"
#include "model/Hero.h"
#include "model/Journey.h"
#include "model/Minion.h"
#include "model/Monster.h"
#include "model/Reward.h"
#include "model/RunSave.h"
#include "model/ShopViewModel.h"
#include "model/SubDungeon.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "presenters/BetweenDungeonScreens.h"
#include "presenters/DeckBoxPresenter.h"
#include "presenters/DraftScreen.h"
#include "presenters/JourneyMapScreen.h"
#include "presenters/ReplaceScreenPresenter.h"
#include "presenters/headless/HeadlessBetweenDungeonScreens.h"
#include "presenters/headless/HeadlessReplaceScreenPresenter.h"
#include "profile/CurrentPlatform.h"
#include "profile/HeroClassNames.h"
#include "profile/SaveData.h"
#include "profile/Storage.h"
#include "rules/BeltManager.h"
#include "rules/BeltUtil.h"
#include "rules/Cleanup.h"
#include "rules/DailyChallengeUtil.h"
#include "rules/ResumeGame.h"
#include "rules/RunModifiers.h"
#include "rules/ShopUtil.h"
#include "rules/StartCustomRun.h"
#include "rules/TileUtil.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/BeginDungeonRunTask.h"
#include "tasks/BossIntro.h"
#include "tasks/CreateNewRunTask.h"
#include "tasks/DiscardItemFromBoardTask.h"
#include "tasks/FleeBattleTask.h"
#include "tasks/MonsterViewActions.h"
#include "tasks/ReplaceItemWithOneFromBoardTask.h"
#include "tasks/SelectTileInBeltTask.h"
#include "tasks/SelectTileOnBoardTask.h"
#include "tasks/SpawnTileOnBoardTask.h"
#include "tests/dungeons/CampaignStart.h"
#include "tests/dungeons/PlayerHooks.h"
#include "tests/dungeons/SaveComparison.h"
#include "tests/dungeons/ScriptedRun.h"
#include "tests/support/RunFixture.h"
#include "ui/map/CampaignMapPicker.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <sstream>

namespace game::soak
{
namespace
{

// SetupFor indexes this list with a number mixed from the seed, so a change of order or length
// gives old seeds other heroes.
constexpr HeroClass HEROES[] = {HeroClass::warrior, HeroClass::rogue,       HeroClass::priest,
                                HeroClass::mage,    HeroClass::necromancer, HeroClass::hunter};
// Both the length of the table in Explorer and the number of bits in its mask: 8 entries make 1 <<
// 8 = 256 combinations. Too few entries would leave an empty function in the table, which throws
// when called.
constexpr int EXPLORER_OPTIONS = 8;
// Not just a label: PlayRun compares _lastAction with this text to tell a resume from other
// actions, so no other action may carry the same name.
constexpr const char* RESUME = "save, drop and resume";
// A run that enters this many dungeons counts as deep.
constexpr int DEEP_DUNGEONS = 3;
// This text and the next are matched against the start of an error line by PlayRun's log listener.
// If the logged wording changes, a harmless line starts to count as a failure.
constexpr const char* NO_VIEW_DIRECTORY = "WaitForCoroutineTask: no view directory";
constexpr const char* SCORE_REJECTED = "Score rejected!";
// Daily challenges are drawn from the dates of these years.
constexpr int FIRST_YEAR = 2024;
// With the first year 2024 the dates run from 2024 to 2029. DateSeed also divides by this number
// to reach the month and the day.
constexpr int YEARS = 6;
// One dungeon start in this many is staged (half of them a Seek, half a battle).
constexpr int STAGE_ODDS = 2;
// The tiles that change the board while a battle is on.
constexpr const char* BOARD_CHANGERS[] = {"Distract", "FalseAlarm", "Teleport", "Taunt"};
// Cells count along the rows, so a cell's column is cell % 3 and its row starts at cell - cell %
// 3; both staging methods rely on this.
constexpr int ROW_LENGTH = 3;

// A boss presentation waits for the battle and the screens to be gone: while the board is not
// calm, such a wait is the rule working, not a task left waiting.
int TasksWaitingOutOfTurn()
{
    const Timeline& timeline = Timeline::Instance();
    const int waiting = timeline.QueuedEventCount();
    if (BossIntro::IsBoardCalm())
    {
        return waiting;
    }
    // Subtracts the waits on the boss channel alone. With three tasks queued and one of them a
    // boss wait, two still count as waiting.
    return waiting - timeline.QueuedEventCount<WaitForCoroutineTask>(BossIntro::CHANNEL);
}

// A fresh tile of the id dealt into the cell by the game's own spawn, the tile there before
// taken off the board first; the caller settles the timeline.
std::shared_ptr<Tile> PutOnBoard(const std::string& id, int cell)
{
    DungeonState* dungeon = CurrentRun::Dungeon();
    auto tile = Catalogue::Get().TileById(id, &GlobalProvider::Provider());
    // Null tells the caller that nothing was dealt, because the catalogue does not know the id or
    // there is no board; the tile already in the cell is then left where it is.
    if (tile == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return nullptr;
    }
    Board& board = *dungeon->Board;
    // A copy of the shared pointer, not a reference into the board, so the old tile stays alive
    // while RemoveTile takes it out of its cell.
    if (const auto old = board.Tiles.at(static_cast<std::size_t>(cell)))
    {
        board.RemoveTile(old.get());
    }
    Timeline::Instance().QueueAction(
        std::make_shared<SpawnTileOnBoardTask>(tile, &board, cell, false, false));
    return tile;
}

// With bossesOnly false the bosses are listed too, so a monster drawn from that list may be a
// boss. The ids keep the catalogue's order, on which a seed's pick depends.
std::vector<std::string> MonsterIds(bool bossesOnly)
{
    std::vector<std::string> ids;
    for (const auto& tile : Catalogue::Get().AllTiles())
    {
        const Monster* monster = tile != nullptr ? tile->AsMonster() : nullptr;
        if (monster != nullptr && (!bossesOnly || monster->IsBoss))
        {
            ids.push_back(tile->Id);
        }
    }
    return ids;
}

// A small, well-mixed number from the seed and a salt: the setup draws are independent of the
// run's own generator.
std::uint32_t Mix(std::int32_t seed, std::uint32_t salt)
{
    // Unsigned arithmetic wraps by definition, so a negative seed or a large product is fine. Each
    // use has a salt of its own, 1 to 10 in this code: mode, date, hero, prestige, explorer mask,
    // boss mode, move generator, hardy, campaign and campaign level. A new draw needs an unused
    // salt, or it will follow an existing one.
    std::uint32_t x = static_cast<std::uint32_t>(seed) * 2654435761U ^ (salt * 40503U + 0x9E37U);
    x ^= x >> 15;
    x *= 2246822519U;
    x ^= x >> 13;
    return x;
}

// Builds a custom challenge from a bit mask: bit i adds entry i of the table. Options 5, binary
// 101, adds entries 0 and 2; options 0 gives a challenge with no modifiers. The table holds
// factories, so each run gets effect objects of its own.
std::unique_ptr<DailyChallenge> Explorer(std::uint32_t options)
{
    auto explorer = std::make_unique<CustomChallenge>();
    const std::function<std::shared_ptr<Effect>()> helps[EXPLORER_OPTIONS] = {
        [] { return std::make_shared<WhenDungeonStarts>(std::make_shared<Flex>()); },
        [] { return std::make_shared<WhenDungeonStarts>(std::make_shared<IncreaseHeroMaxHp>(10)); },
        [] { return std::make_shared<WhenDungeonCompleted>(std::make_shared<AddGems>(40)); },
        [] { return std::make_shared<WhenDungeonStarts>(std::make_shared<GainGold>(4)); },
        [] { return std::make_shared<ReduceEnemyNumberInDeck>(); },
        [] { return std::make_shared<ReduceBossHp>(); },
        [] { return std::make_shared<ModifyGoldFromDefeatingEnemies>(1); },
        [] { return std::make_shared<IncreaseStartingMaxDeckSize>(10); },
    };
    for (int i = 0; i < EXPLORER_OPTIONS; ++i)
    {
        if ((options >> i) & 1U)
        {
            explorer->Mods.push_back(helps[i]());
        }
    }
    return explorer;
}

// Peels a date off one draw and packs it as year, month and day digits. Draw 2116: 2116 % 6 = 4
// gives 2028, 352 % 12 = 4 gives May, 29 % 28 = 1 gives the 2nd, so 20280502. Days stop at 28 so
// that each date exists in its month.
int DateSeed(std::uint32_t draw)
{
    const int year = FIRST_YEAR + static_cast<int>(draw % YEARS);
    const int month = 1 + static_cast<int>((draw / YEARS) % 12);
    const int day = 1 + static_cast<int>((draw / (YEARS * 12)) % 28);
    // Now and then the reaper's day.
    if ((draw / (YEARS * 12 * 28)) % 8 == 0)
    {
        // The 31st of October, which the ordinary branch cannot produce because its days end at
        // 28. Draw 100 lands here: 100 / 2016 is 0, so the result is 20281031.
        return year * 10000 + 1031;
    }
    return year * 10000 + month * 100 + day;
}

// The modifier a setup plays, made again for each run; none for a standard run.
std::unique_ptr<DailyChallenge> ModifierFor(std::int32_t runSeed, const std::string& mode)
{
    if (mode == "standard")
    {
        return nullptr;
    }
    if (mode == "boss mode")
    {
        auto bosses = std::make_unique<DailyChallenge>();
        bosses->UseBossMode = true;
        return bosses;
    }
    if (mode == "Endless")
    {
        return std::make_unique<Endless>();
    }
    if (mode == "explorer")
    {
        // The remainder by 256 keeps the low eight bits, one for each entry of the explorer's
        // table.
        return Explorer(Mix(runSeed, 5) % (1U << EXPLORER_OPTIONS));
    }
    if (mode.rfind("daily ", 0) == 0)
    {
        // "daily " is six characters long, so the rest of the mode is the number SetupFor wrote
        // there. std::stoi would throw on anything that does not start with a number.
        return DailyChallengeUtil::GetChallengeForSeed(std::stoi(mode.substr(6)));
    }
    for (auto& modifier : DailyChallengeUtil::AllMods())
    {
        if (modifier->Name == mode)
        {
            // Boss mode on for a third of the modifiers that offer it.
            modifier->UseBossMode =
                modifier->UseBossMode || (modifier->SupportsBossMode && Mix(runSeed, 6) % 3 == 0);
            // The loop variable is a reference to a unique_ptr in the list, which cannot be
            // copied, so ownership has to be moved out to the caller.
            return std::move(modifier);
        }
    }
    // "campaign" ends here as well. StartRun therefore has to test for the campaign before it
    // takes a null modifier to mean a standard journey.
    return nullptr;
}

DungeonState* TheDungeon()
{
    return CurrentRun::Dungeon();
}

bool IsInBattle()
{
    const DungeonState* dungeon = TheDungeon();
    return dungeon != nullptr && dungeon->Battle != nullptr;
}

// The belt on show: the dungeon's, or the companion's own while it is shown instead.
Belt* BeltInUse()
{
    DungeonState* dungeon = TheDungeon();
    if (dungeon == nullptr)
    {
        return nullptr;
    }
    // The manager's current belt is trusted only after it is found to be the belt of a companion
    // in the hero's belt. Until then its pointer is merely compared, and an unmatched one falls
    // back to the dungeon's belt.
    Belt* current = BeltManager::Instance().CurrentBelt();
    if (dungeon->Belt != nullptr && current != nullptr && current != dungeon->Belt.get())
    {
        for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
        {
            const Minion* minion = tile->AsMinion();
            if (minion != nullptr && minion->IsCompanion() &&
                BeltUtil::CompanionBeltOf(*tile->AsMinion()) == current)
            {
                return current;
            }
        }
    }
    return dungeon->Belt.get();
}

// Looks in the hero's belt as well as the one on show, so the buttons of the hero's tiles still
// count while the companion's belt is shown. A null tile, or no dungeon, gives false.
bool IsInBelt(const Tile* tile)
{
    const DungeonState* dungeon = TheDungeon();
    if (tile == nullptr || dungeon == nullptr)
    {
        return false;
    }
    const Belt* shown = BeltInUse();
    return (dungeon->Belt != nullptr && dungeon->Belt->ContainsTile(tile)) ||
           (shown != nullptr && shown->ContainsTile(tile));
}

// Where the run stands, for a failure's message.
std::string DescribeState()
{
    const DungeonState* dungeon = TheDungeon();
    if (dungeon == nullptr)
    {
        return "between dungeons";
    }
    std::string board;
    if (dungeon->Board != nullptr)
    {
        for (const auto& tile : dungeon->Board->Tiles)
        {
            // An empty cell is written as "-", so a tile's position in the message still tells its
            // cell.
            board += (board.empty() ? "" : " ") + (tile != nullptr ? tile->Id : std::string("-"));
        }
    }
    std::string belt;
    if (dungeon->Belt != nullptr)
    {
        for (const auto& tile : dungeon->Belt->SafeNonNullTiles())
        {
            belt += (belt.empty() ? "" : " ") + tile->Id;
        }
    }
    return "in a dungeon; board: " + board + "; belt: " + belt +
           "; deck: " + std::to_string(dungeon->DungeonDeck.TotalCount()) + " cards" +
           (dungeon->Battle != nullptr ? "; in a battle" : "");
}

// An absent save reads as an empty string, so SaveDropAndResume has a text to compare whether or
// not a file was written.
std::string SaveFile()
{
    return CurrentPlatform::FileExists(CurrentRun::SAVE_FILE_NAME)
               ? CurrentPlatform::ReadFile(CurrentRun::SAVE_FILE_NAME)
               : std::string();
}

} // namespace

// The replace screen answered at random: one of the belt's tiles given up, or cancelled.
class SoakReplaceScreen final : public HeadlessReplaceScreenPresenter
{
public:
    explicit SoakReplaceScreen(std::function<int(int)> pick) : _pick(std::move(pick)) {}

    void Show(Tile& /*incoming*/, Belt& belt, std::function<void()> dismissed) override
    {
        const auto tiles = belt.SafeNonNullTiles();
        // One value more than there are tiles stands for cancelling. With four tiles Pick(5) gives
        // 0 to 3 for a tile and 4 for none; with an empty belt Pick(1) gives 0, which is not below
        // 0, so it cancels.
        const int choice = _pick(static_cast<int>(tiles.size()) + 1);
        if (choice < static_cast<int>(tiles.size()))
        {
            ReplaceItemWithOneFromBoardTask::ChooseItemToReplace(
                belt, *tiles[static_cast<std::size_t>(choice)]);
        }
        // Answered within Show itself, unlike the other screens here, so this screen has no part
        // in WaitsForPlayer and no action in Act.
        dismissed();
    }

private:
    std::function<int(int)> _pick;
};

// The treasure box, the perk choice and the bar's Go wait for the player's answer, which is
// one of the player's actions.
class SoakBetweenScreens final : public HeadlessBetweenDungeonScreens
{
public:
    explicit SoakBetweenScreens(SoakPlayer& player) : _player(player) {}
    void ShowTreasure(const std::vector<std::shared_ptr<Tile>>& contents,
                      const std::function<void(int)>& closed) override
    {
        // One entry per slot, with "-" for a null card. Leaving a card out would shift the later
        // ones, and the index is what Act hands back as the chosen slot.
        _player._treasure.clear();
        for (const auto& card : contents)
        {
            _player._treasure.push_back(card != nullptr ? card->Id : "-");
        }
        // A callback held here is also the sign that the treasure is open, for WaitsForPlayer and
        // Act alike, so answering it has to clear the member.
        _player._closeTreasure = closed;
    }
    void ShowPerkSelection(const std::function<void()>& finished,
                           const std::function<void()>& closed) override
    {
        // A separate flag marks the choice as open, because either callback may be empty and Act
        // and CancelPerkChoice test them before calling.
        _player._isPerkChoiceOpen = true;
        _player._finishPerks = finished;
        _player._closePerks = closed;
    }
    // The bar stays up, and its Go may be pressed again, until Go is accepted.
    void ShowUpgradeBar(const std::function<void()>& go) override { _player._go = go; }
    void DismissUpgradeBar() override { _player._go = nullptr; }
    // As the drawn screens: the bar's Shop opens the gem shop of the deck boxes.
    void ShowShop(const std::function<void()>& closed) override
    {
        // While this player is installed this reaches SoakDeckBoxes, which parks the callback in
        // _closeShop; the shop then becomes the player's turn.
        DeckBoxPresenter::Get().ShowShop(closed);
    }

private:
    SoakPlayer& _player;
};

// The deck box and the gem shop wait for the player, who trashes, buys, rerolls and closes them
// through the rules the drawn boxes call.
class SoakDeckBoxes final : public DeckBoxPresenter
{
public:
    explicit SoakDeckBoxes(SoakPlayer& player) : _player(player) {}

    void Show(const Request& request) override { Open(request, nullptr); }
    void ShowHeroDeck(const std::function<void()>& dismissed) override
    {
        Request request;
        // Without a run the request's deck is left unfilled, and the box opens all the same.
        if (const GameState* meta = CurrentRun::Meta())
        {
            request.deck = meta->HeroDeck.Cards();
        }
        request.shouldSort = true;
        Open(request, dismissed);
    }
    void ShowShop(const std::function<void()>& closed) override
    {
        // A second request while the shop is open is dropped along with its callback. An empty
        // callback is replaced by one that does nothing, because a non-empty _closeShop is what
        // marks the shop as open.
        if (CurrentRun::Meta() == nullptr || _player._closeShop != nullptr)
        {
            return;
        }
        // A shop always reports its leaving, and only once.
        _player._closeShop = closed ? closed : [] {};
    }

private:
    // One box at a time, as the drawn box; a box of the run's own hero deck, not asked to
    // answer taps itself, is the one cards are trashed from.
    void Open(const Request& request, const std::function<void()>& dismissed)
    {
        // A request made while a box is open is ignored, and its dismissed callback is neither
        // kept nor called.
        if (_player._isDeckOpen)
        {
            return;
        }
        const GameState* meta = CurrentRun::Meta();
        _player._isDeckOpen = true;
        // The box works on its own copy of the list, so a card trashed through it must also be
        // erased from this copy.
        _player._deckCards = request.deck;
        _player._isHeroDeckShown =
            !request.onTileTapped && meta != nullptr && meta->HeroDeck.Cards() == request.deck;
        _player._closeDeck = dismissed;
    }

    SoakPlayer& _player;
};

// The journey map waits for the player's continue.
class SoakJourneyMap final : public JourneyMapScreen
{
public:
    explicit SoakJourneyMap(SoakPlayer& player) : _player(player) {}

    void Show(Journey& /*journey*/, int /*currentDungeonIndex*/,
              const std::function<void()>& continueAction) override
    {
        _player._depart = continueAction;
    }
    void Dismiss() override { _player._depart = nullptr; }

private:
    SoakPlayer& _player;
};

class Chooser
{
public:
    // PlayRun replaces this generator at the start of each run, so the seed 0 merely fills the
    // member until then.
    engine::Random random{0};
};

SoakPlayer::SoakPlayer()
    : _views(std::make_unique<players::PlayerViews>()),
      _targeting(std::make_shared<players::PlayerTargeting>()),
      _chooser(std::make_unique<Chooser>())
{
}

// Defined here, where Chooser is a complete type, because the smart pointer that owns it needs the
// full type to delete it.
SoakPlayer::~SoakPlayer() = default;

void SoakPlayer::Install()
{
    // Kept aside because PlayRun puts a new profile in its place for each run; Uninstall puts this
    // one back.
    _previousProfile = Storage::Instance().ActiveSave;
    players::InstallPlayer(
        _clock, *_views, _targeting,
        std::make_unique<SoakReplaceScreen>([this](int count) { return Pick(count); }),
        std::make_unique<SoakBetweenScreens>(*this));
    // These screens, like the two passed above, hold a reference to this player or its address, so
    // Uninstall must come before the player is destroyed.
    DeckBoxPresenter::Slot::Install(std::make_unique<SoakDeckBoxes>(*this));
    JourneyMapScreen::Slot::Install(std::make_unique<SoakJourneyMap>(*this));
}

void SoakPlayer::Uninstall()
{
    players::UninstallPlayer();
    DeckBoxPresenter::Slot::Install(nullptr);
    JourneyMapScreen::Slot::Install(nullptr);
    if (_previousProfile != nullptr)
    {
        // Moving leaves _previousProfile null, so a second Uninstall without an Install does not
        // touch the active profile.
        Storage::Instance().ActiveSave = std::move(_previousProfile);
    }
}

// Derives the whole setup from the seed through Mix, without touching the move generator. The same
// seed gives the same setup as long as the lists of modes and heroes are unchanged.
RunSetup SoakPlayer::SetupFor(std::int32_t runSeed)
{
    std::vector<std::string> modes{"standard", "boss mode", "campaign", "Endless", "explorer"};
    for (const auto& modifier : DailyChallengeUtil::AllMods())
    {
        modes.push_back(modifier->Name);
    }
    // The standard journey and the daily challenge come up as often as all the rest together.
    RunSetup setup;
    const std::uint32_t draw = Mix(runSeed, 1);
    if (draw % 4 == 0)
    {
        setup.mode = "standard";
    }
    else if (draw % 4 == 1)
    {
        setup.mode = "daily " + std::to_string(DateSeed(Mix(runSeed, 2)));
    }
    else
    {
        // Dividing by 4 drops the part of the draw that led to this branch. For draw 10, 10 % 4 =
        // 2 leads here and 10 / 4 = 2 picks modes[2], the campaign.
        setup.mode = modes[(draw / 4) % modes.size()];
    }
    setup.heroClass = HEROES[Mix(runSeed, 3) % std::size(HEROES)];
    // The + 1 makes the highest prestige itself possible: the range is 0 to HIGHEST_PRESTIGE
    // inclusive.
    setup.prestige = static_cast<int>(Mix(runSeed, 4) % (HIGHEST_PRESTIGE + 1));
    setup.hardy = Mix(runSeed, 8) % 2 == 0;
    // The campaigns are played more often than one mode in many: every hero has its own.
    if (setup.mode != "campaign" && Mix(runSeed, 9) % 8 == 0)
    {
        // One in eight of the setups that drew another mode becomes a campaign and keeps the hero,
        // prestige and hardiness already drawn.
        setup.mode = "campaign";
    }
    return setup;
}

std::string SoakPlayer::Describe(const RunSetup& setup)
{
    return setup.mode + ", " + HeroClassName(setup.heroClass) + ", prestige " +
           std::to_string(setup.prestige) + (setup.hardy ? ", hardy" : "");
}

int SoakPlayer::Pick(int count)
{
    // A count of one or less gives 0 without using the generator, so a forced choice does not
    // shift the later ones. The caller must rule out an empty list before it uses the 0 as an
    // index.
    return count <= 1 ? 0 : _chooser->random.Next(count);
}

void SoakPlayer::Pause()
{
    // Moves the player's clock on so that two presses do not fall on the same instant. It steps no
    // frames; that is left to Settle.
    _clock.Advance(std::chrono::seconds(2));
}

bool SoakPlayer::Settle()
{
    // As the player's settling, and a between-dungeon screen on show is the player's turn as
    // much as a choose-one screen: what waits behind it waits for the answer.
    // A boss waiting to be presented while a battle goes on is the rule working too.
    constexpr double QUIET_SECONDS = 1.5;
    const auto isQuiet = [this] { return TasksWaitingOutOfTurn() == 0 || WaitsForPlayer(); };
    double quiet = 0.0;
    for (int frame = 0; frame < SETTLE_FRAME_LIMIT && quiet < QUIET_SECONDS; ++frame)
    {
        EngineHost::Get().Step(FRAME_SECONDS);
        // One busy frame sets the count back to zero, so a task that queues another after a short
        // gap is still waited for.
        quiet = isQuiet() ? quiet + FRAME_SECONDS : 0.0;
    }
    // Judged afresh after the loop: a timeline that falls quiet just as the frame limit is reached
    // still counts as settled.
    return isQuiet();
}

void SoakPlayer::StartRun(const RunSetup& setup, std::int32_t runSeed)
{
    Pause();
    std::unique_ptr<DailyChallenge> modifier = ModifierFor(runSeed, setup.mode);
    if (setup.mode == "campaign")
    {
        if (!SetOutOnTheCampaignMap(setup.heroClass, runSeed))
        {
            // Logging is how this reaches the report: PlayRun's listener turns an error line into
            // the run's failure.
            engine::Log::Error("soak: the campaign of the hero cannot set out");
        }
    }
    else if (modifier == nullptr)
    {
        scripted::ScriptedRun::QueueStandardRun(runSeed, setup.heroClass);
    }
    else
    {
        const auto& classes = modifier->AvailableClasses;
        HeroClass heroClass = setup.heroClass;
        // An empty list of classes means that the modifier accepts any hero; otherwise a drawn
        // hero missing from the list is replaced by one on it.
        if (!classes.empty() &&
            std::find(classes.begin(), classes.end(), heroClass) == classes.end())
        {
            // The mask makes a negative seed non-negative before the remainder is taken. Seed 10
            // with three classes picks classes[1].
            heroClass = classes[static_cast<std::size_t>(runSeed & 0x7fff) % classes.size()];
        }
        if (setup.mode.rfind("daily ", 0) == 0)
        {
            // A daily challenge names its own hero for the date, which overrides both the drawn
            // hero and the replacement above.
            heroClass = DailyChallengeUtil::HeroForSeed(*modifier, std::stoi(setup.mode.substr(6)));
        }
        // Ownership passes on here. The list of classes is a reference into the modifier, so
        // everything read from either has to come before this line.
        StartCustomRun::Go(std::move(modifier), heroClass, runSeed);
    }
    if (GameState* meta = CurrentRun::Meta())
    {
        meta->PrestigeLevel = setup.prestige;
    }
}

bool SoakPlayer::SetOutOnTheCampaignMap(HeroClass heroClass, std::int32_t runSeed)
{
    const std::unique_ptr<Campaign> campaign = Campaigns::CampaignForHero(heroClass);
    // A hero without a campaign gives 0 locations, which keeps the remainder below valid (by 1)
    // and leaves no location to click.
    const int locations = campaign != nullptr ? static_cast<int>(campaign->Dungeons.size()) : 0;
    if (const auto& profile = Storage::Instance().ActiveSave)
    {
        // The + 1 allows a finished campaign: with five locations the level is 0 to 5. It is
        // written before the picker is built, so that the map opens on this progress.
        profile->CampaignLevelLookUp[heroClass] =
            static_cast<int>(Mix(runSeed, 10) % static_cast<std::uint32_t>(locations + 1));
    }
    // The map picks the newest open location; the player clicks another now and then (a
    // locked one is refused) and sets out.
    int location = -1;
    CampaignMapPicker picker(heroClass, locations, [&location](int picked) { location = picked; });
    // 0 means that the player keeps the map's own pick, and 1 to the number of locations clicks
    // that one. With four locations, one start in five has no click.
    if (const int click = Pick(locations + 1); click > 0)
    {
        picker.Pick(click);
    }
    // The order matters: SetOut has to accept before a run is queued, and location, which the
    // picker's callback fills, is read after that.
    return picker.SetOut() && testing::QueueCampaignRun(runSeed, heroClass, location);
}

void SoakPlayer::ChoosePerk()
{
    Effect::NotifyShowPerkSelection();
    const std::shared_ptr<TraitPack> pack = TraitPack::GenerateForCurrentRun();
    if (pack == nullptr || pack->Traits.empty())
    {
        // With nothing to offer no perk is taken, and Act still calls the screen's finished
        // callback, so the run moves on.
        return;
    }
    const auto& chosen =
        pack->Traits[static_cast<std::size_t>(Pick(static_cast<int>(pack->Traits.size())))];
    if (chosen != nullptr)
    {
        game::ChoosePerk::TakePerk(*chosen);
    }
}

void SoakPlayer::CancelPerkChoice()
{
    ++_cancelledChoices;
    // The screen's own cancel: the reward stays, and the overview takes taps again.
    const auto closed = std::move(_closePerks);
    // The callback is moved out and the member cleared before the call. The callback may open the
    // same screen again, and clearing afterwards would wipe the new one. A moved-from
    // std::function has no specified content, hence the explicit null. The treasure, perk, deck
    // box, shop and confirm answers keep the same order.
    _closePerks = nullptr;
    if (closed)
    {
        closed();
    }
}

// Saves the run, drops it, resumes it and saves again, then compares the two saves. A fault is
// left in _resumeFault for PlayRun to report once Act has returned.
void SoakPlayer::SaveDropAndResume()
{
    _lastAction = RESUME;
    _resumeFault.clear();
    CurrentRun::Instance().SaveToFile(true);
    // The file is read straight after this, so the save has to be written out first.
    RunSave::Flush();
    const std::string saved = SaveFile();
    // Dropped as a quit to the menu drops it, then continued from its save.
    Effect::NotifyOnSceneNavigation();
    Cleanup::Reset(true);
    // Has to stand between the drop and the resume: the parked callbacks belong to the dropped
    // run, and clearing them later would wipe the screens the resumed run opens.
    ForgetScreens();
    ResumeGame::Resume();
    if (!Settle())
    {
        _resumeFault = "tasks still wait after the resume";
        return;
    }
    if (CurrentRun::Meta() == nullptr)
    {
        _resumeFault = "the run did not come back";
        return;
    }
    // Saved in the same way as before the drop, so a difference between the two texts points to
    // something the resume lost or changed.
    CurrentRun::Instance().SaveToFile(true);
    RunSave::Flush();
    if (const std::string difference = testing::FirstSaveDifference(saved, SaveFile());
        !difference.empty())
    {
        _resumeFault = "the resumed run's save differs at " + difference;
    }
}

// True while a screen holds a parked callback or an open flag. A new kind of waiting screen needs
// a term here, or Settle will step to its frame limit for it, and a line in ForgetScreens, or it
// will linger into the next run.
bool SoakPlayer::WaitsForPlayer() const
{
    return !DraftScreen::Open().empty() || _closeTreasure != nullptr || _isPerkChoiceOpen ||
           _go != nullptr || _closeShop != nullptr || _isDeckOpen || _depart != nullptr;
}

void SoakPlayer::ForgetScreens()
{
    // The callbacks below are dropped without being called, since they would act on a run that is
    // no longer there.
    _views->buttons.clear();
    _targeting->Forget();
    _treasure.clear();
    _closeTreasure = nullptr;
    _finishPerks = nullptr;
    _closePerks = nullptr;
    _isPerkChoiceOpen = false;
    _go = nullptr;
    _closeShop = nullptr;
    _isDeckOpen = false;
    _deckCards.clear();
    _isHeroDeckShown = false;
    _closeDeck = nullptr;
    _depart = nullptr;
}

void SoakPlayer::KeepHeroStanding() const
{
    DungeonState* dungeon = TheDungeon();
    Hero* hero = dungeon != nullptr ? dungeon->Hero.get() : nullptr;
    // A hero at 0 or less is left alone so that a death takes its course, and one at HARDY_FLOOR
    // or above needs no help. A single blow that takes the hero from above the floor to 0
    // therefore still ends a hardy run.
    if (!_hardy || hero == nullptr || hero->Hp == nullptr || hero->CurrentHp() <= 0 ||
        hero->CurrentHp() >= HARDY_FLOOR)
    {
        return;
    }
    // Raises the maximum to HARDY_HIT_POINTS at least and never lowers a higher one; the maximum
    // goes up first so that the refill reaches it.
    hero->Hp->SetMax(std::max(hero->Hp->Max(), HARDY_HIT_POINTS));
    hero->Hp->SetToMax();
}

// Offers the actions of the screen in front and returns true, or returns false when none of these
// screens is up. The checks run from the top down: the deck box can lie over the shop or the bar,
// and the shop over the bar, so a covered screen takes no taps.
bool SoakPlayer::AddBetweenDungeonActions(
    const std::function<void(std::string, std::function<void()>)>& add)
{
    GameState* meta = CurrentRun::Meta();
    if (meta == nullptr)
    {
        return false;
    }
    if (_isDeckOpen)
    {
        if (_isHeroDeckShown && ShopUtil::CanTrash() && !_deckCards.empty())
        {
            add("trash a card of the deck",
                [this]
                {
                    Pause();
                    const std::shared_ptr<Tile> card = _deckCards[static_cast<std::size_t>(
                        Pick(static_cast<int>(_deckCards.size())))];
                    if (ShopUtil::TryTrash(card) == ShopOutcome::Done)
                    {
                        ++_trashes;
                        // The card goes from the box's copy only once the rules have accepted the
                        // trash; a refused one stays and can be tried again. The local shared
                        // pointer keeps the card alive through the erase.
                        _deckCards.erase(std::find(_deckCards.begin(), _deckCards.end(), card));
                    }
                });
        }
        add("close the deck box",
            [this]
            {
                Pause();
                _isDeckOpen = false;
                _deckCards.clear();
                const auto closed = std::move(_closeDeck);
                _closeDeck = nullptr;
                if (closed)
                {
                    closed();
                }
            });
        return true;
    }
    if (_closeShop)
    {
        // Holds slot numbers, because TryBuy takes a slot and empty slots are skipped. Items in
        // slots 0 and 2 give {0, 2}, so Pick returning 1 buys slot 2. The action captures a copy,
        // as this list is gone by the time it runs.
        std::vector<int> forSale;
        if (meta->CurrentShopViewModel != nullptr)
        {
            const auto& items = meta->CurrentShopViewModel->Items;
            for (std::size_t slot = 0; slot < items.size(); ++slot)
            {
                if (items[slot] != nullptr)
                {
                    forSale.push_back(static_cast<int>(slot));
                }
            }
        }
        if (!forSale.empty())
        {
            add("buy a card in the shop",
                [this, forSale]
                {
                    Pause();
                    const int slot =
                        forSale[static_cast<std::size_t>(Pick(static_cast<int>(forSale.size())))];
                    // An attempt the rules refuse still uses up one of the player's actions, but
                    // it is not counted as a purchase.
                    _purchases += ShopUtil::TryBuy(slot) == ShopOutcome::Done ? 1 : 0;
                });
        }
        add("reroll the shop",
            [this]
            {
                Pause();
                _rerolls += ShopUtil::TryReroll() == ShopOutcome::Done ? 1 : 0;
            });
        add("open the deck box from the shop",
            [this]
            {
                Pause();
                // _closeShop stays set beneath the box, so closing the box brings the player back
                // to the shop.
                DeckBoxPresenter::Get().ShowHeroDeck([] {});
            });
        add("leave the shop",
            [this]
            {
                Pause();
                const auto closed = std::move(_closeShop);
                _closeShop = nullptr;
                // Called without a test because ShowShop replaces an empty callback by one that
                // does nothing.
                closed();
            });
        return true;
    }
    if (_depart)
    {
        // Now and then the OK button and the map's own continue both, as a double tap.
        add("depart",
            [this]
            {
                Pause();
                // A copy, because departing may dismiss the map, and Dismiss clears _depart;
                // without the copy the function could be destroyed while it runs, and the second
                // tap would have nothing to call.
                const auto depart = _depart;
                depart();
                // One departure in four is tapped twice. There is no Pause between the two calls,
                // so both fall on the same clock time.
                if (Pick(4) == 0)
                {
                    depart();
                }
            });
        return true;
    }
    // Go stays set until the bar is dismissed, so the absence of a dungeon is checked as well
    // before the bar's actions are offered.
    if (_go && TheDungeon() == nullptr)
    {
        add("go",
            [this]
            {
                Pause();
                // Copied and left in place: a Go that is refused leaves the bar up, and it can be
                // pressed again as a later action.
                const auto go = _go;
                go();
            });
        // The bar's buttons, as the bar shows them for the run's modifiers.
        const DailyChallenge* modifier = meta->CustomModifiers.get();
        // No modifier means a plain run, where both buttons are shown. With one, the shop depends
        // on IsDeckModifiable and the deck box on IsDeckViewable.
        if (modifier == nullptr || modifier->IsDeckModifiable)
        {
            add("open the shop",
                [this]
                {
                    Pause();
                    BetweenDungeonScreens::Get().ShowShop([] {});
                });
        }
        if (modifier == nullptr || modifier->IsDeckViewable)
        {
            add("open the deck box",
                [this]
                {
                    Pause();
                    // The run is looked up again when the button is pressed instead of being
                    // captured when the action is listed.
                    const GameState* run = CurrentRun::Meta();
                    if (run == nullptr)
                    {
                        return;
                    }
                    DeckBoxPresenter::Request request;
                    // With the run's own cards and no tap handler, the box is recognised as the
                    // hero deck, so cards can be trashed from it.
                    request.deck = run->HeroDeck.Cards();
                    request.shouldSort = true;
                    DeckBoxPresenter::Get().Show(request);
                });
        }
        return true;
    }
    return false;
}

// Lists the moves open to the player at the screen in front, picks one with equal odds and runs
// it; false means that there was none. The order in which moves are added is part of what a seed
// replays, so a reordering changes old runs.
bool SoakPlayer::Act()
{
    std::vector<std::pair<std::string, std::function<void()>>> actions;
    const auto add = [&actions](std::string name, std::function<void()> action)
    { actions.emplace_back(std::move(name), std::move(action)); };
    // Each task counts as a tap of its own with a pause before it, so selecting and taking a tile
    // are two taps within one action.
    const auto tap = [this](std::shared_ptr<Task> task)
    {
        Pause();
        Timeline::Instance().QueueAction(std::move(task));
    };

    if (!DraftScreen::Open().empty())
    {
        // The last of the open choices is the one answered; the others keep their turn for later
        // calls.
        const std::shared_ptr<DraftScreen> screen = DraftScreen::Open().back();
        for (const auto& tile : screen->Model().Tiles)
        {
            if (tile != nullptr)
            {
                add("choose " + tile->Id,
                    [this, screen, tile]
                    {
                        Pause();
                        screen->Confirm(tile.get());
                    });
            }
        }
    }
    else if (_closeTreasure)
    {
        // Receives the slot of the chosen card, or -1 when the treasure is put back.
        const auto close = [this](int slot)
        {
            Pause();
            const auto closed = std::move(_closeTreasure);
            _closeTreasure = nullptr;
            closed(slot);
        };
        for (std::size_t slot = 0; slot < _treasure.size(); ++slot)
        {
            add("take " + _treasure[slot] + " from the treasure",
                [close, slot] { close(static_cast<int>(slot)); });
        }
        add("put the treasure back",
            [this, close]
            {
                ++_cancelledChoices;
                close(-1);
            });
    }
    else if (_isPerkChoiceOpen)
    {
        add("take a perk",
            [this]
            {
                Pause();
                // Cleared before the finished callback runs, since that may open the next perk
                // choice and set the flag again.
                _isPerkChoiceOpen = false;
                ChoosePerk();
                const auto finished = std::move(_finishPerks);
                _finishPerks = nullptr;
                _closePerks = nullptr;
                if (finished)
                {
                    finished();
                }
            });
        add("close the perk choice",
            [this]
            {
                Pause();
                _isPerkChoiceOpen = false;
                // A choice ends through one callback: finished after taking a perk, closed after
                // cancelling. The other is dropped uncalled.
                _finishPerks = nullptr;
                CancelPerkChoice();
            });
    }
    else if (AddBetweenDungeonActions(add))
    {
        // The player quits from the bar: the shop, the deck box and the journey map hide the
        // settings.
        const bool isAtTheBar = _go != nullptr && _closeShop == nullptr && !_isDeckOpen &&
                                _depart == nullptr && TheDungeon() == nullptr;
        // The draw comes last, so the generator is used just when a save is possible here; moving
        // it forward would change the later picks of a seed.
        if (isAtTheBar && !RunSave::ShouldBlockSave(CurrentRun::Instance()) &&
            Pick(BETWEEN_RESUME_ODDS) == 0)
        {
            // The list is emptied so that the resume is certain once drawn, however many other
            // actions were on offer.
            actions.clear();
            add(RESUME, [this] { SaveDropAndResume(); });
        }
    }
    else if (TheDungeon() == nullptr)
    {
        // Between dungeons with nothing on show the player has no way on.
    }
    else
    {
        // Done before the moves are listed, so a hardy hero below the floor is refilled before the
        // chosen action can hurt it.
        KeepHeroStanding();
        DungeonState& dungeon = *TheDungeon();
        Board* board = dungeon.Board.get();
        const bool inBattle = IsInBattle();
        // A battle begun puts an end to an aim under way: the marks left from before it are
        // no longer on the screen.
        if (inBattle && !_wasInBattle)
        {
            _targeting->taps.clear();
        }
        _wasInBattle = inBattle;
        if (board != nullptr && !inBattle)
        {
            for (const auto& tile : board->Tiles)
            {
                if (tile == nullptr)
                {
                    continue;
                }
                // A tap on a marked tile aims at it: the aim is offered below.
                const auto mark = _targeting->taps.find(tile->Guid);
                // The tile itself is compared as well as its Guid, so a mark left for another tile
                // object with the same Guid does not count.
                if (mark != _targeting->taps.end() && mark->second.target == tile.get())
                {
                    continue;
                }
                if (tile->AsMonster() != nullptr)
                {
                    add("fight " + tile->Id, [tap, tile, board]
                        { tap(std::make_shared<SelectTileOnBoardTask>(tile, board)); });
                    continue;
                }
                // Taking and discarding are tested separately, so a tile may offer both, one or
                // neither. The price is not checked here; whether the take goes through is left to
                // the task.
                if (tile->IsAcquireable)
                {
                    add("take " + tile->Id,
                        [tap, tile, board]
                        {
                            tap(std::make_shared<SelectTileOnBoardTask>(tile, board));
                            tap(std::make_shared<AddTileToBeltFromBoardTask>(tile, false));
                        });
                }
                if (tile->IsDiscardable)
                {
                    add("discard " + tile->Id,
                        [tap, tile, board]
                        {
                            tap(std::make_shared<SelectTileOnBoardTask>(tile, board));
                            tap(std::make_shared<DiscardItemFromBoardTask>(board, tile, nullptr,
                                                                           nullptr));
                        });
                }
            }
        }
        if (dungeon.Belt != nullptr)
        {
            Belt* belt = dungeon.Belt.get();
            for (const auto& tile : belt->SafeNonNullTiles())
            {
                // A new selection marks its own targets, if it has any.
                add("select " + tile->Id,
                    [this, tile, belt]
                    {
                        Pause();
                        _targeting->taps.clear();
                        SelectTileInBeltTask::Execute(tile.get(), belt, true);
                    });
            }
        }
        // The companion's own belt, while it is shown in place of the hero's.
        Belt* shown = BeltInUse();
        // Without this test the hero's tiles would be listed twice whenever the hero's own belt is
        // the one on show.
        if (shown != nullptr && shown != dungeon.Belt.get())
        {
            for (const auto& tile : shown->SafeNonNullTiles())
            {
                add("select " + tile->Id + " in the companion's belt",
                    [this, tile, shown]
                    {
                        Pause();
                        _targeting->taps.clear();
                        SelectTileInBeltTask::Execute(tile.get(), shown, true);
                    });
            }
        }
        // Only the buttons and marks of tiles still where the player sees them.
        for (const auto& [handle, button] : _views->buttons)
        {
            // IsInBelt comes first, so a null tile or one that has left the belts is turned away
            // before its Id is read. The press is captured by value, as pressing may change the
            // list of buttons.
            if (IsInBelt(button.tile) && button.press)
            {
                add("press " + button.tile->Id,
                    [this, press = button.press]
                    {
                        Pause();
                        press();
                    });
            }
        }
        // The marks in board and belt order: their identifiers differ from one playing to the
        // next, and the seed must choose the same.
        std::vector<std::shared_ptr<Tile>> places;
        if (board != nullptr)
        {
            places = board->Tiles;
        }
        if (dungeon.Belt != nullptr)
        {
            const auto belt = dungeon.Belt->SafeNonNullTiles();
            places.insert(places.end(), belt.begin(), belt.end());
        }
        for (const auto& place : places)
        {
            // A cell without a tile takes the same way out as a tile without a mark.
            const auto mark =
                place != nullptr ? _targeting->taps.find(place->Guid) : _targeting->taps.end();
            if (mark != _targeting->taps.end() && mark->second.target == place.get() &&
                mark->second.onTargeted)
            {
                add("aim at " + place->Id,
                    [this, target = place.get(), onTargeted = mark->second.onTargeted]
                    {
                        Pause();
                        onTargeted(target);
                    });
            }
        }
        if (_targeting->battleButton)
        {
            add("confirm",
                [this]
                {
                    Pause();
                    const auto press = std::move(_targeting->battleButton);
                    _targeting->battleButton = nullptr;
                    press();
                });
        }
        if (inBattle && dungeon.Battle->Monster != nullptr)
        {
            // The action holds a shared pointer, which keeps the monster alive until the round is
            // pressed.
            const std::shared_ptr<Tile> monster = dungeon.Battle->Monster->shared_from_this();
            add("fight a round",
                [this, monster]
                {
                    Pause();
                    if (Monster* fought = monster->AsMonster())
                    {
                        MonsterViewActions::RightActionSelected(*fought);
                    }
                });
            add("flee", [tap] { tap(std::make_shared<FleeBattleTask>()); });
        }
        if (!RunSave::ShouldBlockSave(CurrentRun::Instance()) && Pick(RESUME_ODDS) == 0)
        {
            // As at the bar, a drawn resume replaces the other actions; here it can also fall in
            // the middle of a battle.
            actions.clear();
            add(RESUME, [this] { SaveDropAndResume(); });
        }
    }
    if (actions.empty())
    {
        return false;
    }
    auto& [name, action] =
        actions[static_cast<std::size_t>(Pick(static_cast<int>(actions.size())))];
    // Set before the action runs, so an error logged or thrown during it is reported under the
    // right name.
    _lastAction = name;
    if (beforeAction)
    {
        beforeAction(name);
    }
    action();
    return true;
}

// Sets up a rare situation at a dungeon's start, if the board is at rest and no screen is waiting.
// The odds are drawn last, so the generator is untouched when staging is impossible. A ready
// dungeon gets a Seek or a battle one time in four each.
void SoakPlayer::Stage(Report& report)
{
    const DungeonState* dungeon = TheDungeon();
    if (dungeon == nullptr || dungeon->Board == nullptr || dungeon->Belt == nullptr ||
        dungeon->Battle != nullptr || dungeon->Board->SelectedTile != nullptr || WaitsForPlayer() ||
        Timeline::Instance().QueuedEventCount() != 0 || Pick(STAGE_ODDS) != 0)
    {
        return;
    }
    if (Pick(2) == 0)
    {
        StageSeek(report);
    }
    else
    {
        StageBattle(report);
    }
}

void SoakPlayer::StageSeek(Report& report)
{
    DungeonState& dungeon = *TheDungeon();
    Board& board = *dungeon.Board;
    Belt& belt = *dungeon.Belt;
    const int cell = Pick(Board::BOARD_TILE_COUNT);
    // The neighbour in the same row: to the right, or to the left from the last column. Cell 4
    // gives 5; for cell 5, 5 % 3 + 1 = 3 is not below 3, so it gives 4.
    const int beside = cell % ROW_LENGTH + 1 < ROW_LENGTH ? cell + 1 : cell - 1;
    std::string described = "take a staged Seek";
    const std::shared_ptr<Tile> seek = PutOnBoard("Seek", cell);
    // Something cheap to copy, and at times a blessing that copies the Seek itself.
    PutOnBoard(Pick(2) == 0 ? "BlessingOfMagic" : "MinorHealth", beside);
    // Adding a row's length gives the cell below, and the remainder wraps past the end of the
    // board to its first row.
    PutOnBoard(Pick(2) == 0 ? "WishingLamp" : "MinorHealth",
               (cell + ROW_LENGTH) % Board::BOARD_TILE_COUNT);
    Settle();
    switch (Pick(3))
    {
    case 0:
        described += ", an empty belt";
        // Deselected while they are still in the belt; emptying the slots first would leave tiles
        // selected that no slot holds.
        for (const auto& tile : belt.SelectedTiles())
        {
            belt.SelectTile(tile, false);
        }
        belt.Tiles = {};
        break;
    case 1:
        described += ", a full belt";
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            // Tiles already held keep their slots; the filler goes into the gaps alone.
            if (belt.TileAt(slot) == nullptr)
            {
                belt.SetTileAt(
                    slot, TileUtil::CreateTileWithView("MinorHealth", &GlobalProvider::Provider()));
            }
        }
        break;
    default:
        break;
    }
    // 0 or 1 shortens the deck to that many cards, and 2 leaves it as dealt. A deck that is
    // already as short loses nothing.
    const int deckLeft = Pick(3);
    if (deckLeft < 2)
    {
        described += ", " + std::to_string(deckLeft) + " cards in the deck";
        while (dungeon.DungeonDeck.TotalCount() > deckLeft)
        {
            dungeon.DungeonDeck.RemoveAt(0);
        }
    }
    if (seek == nullptr)
    {
        return;
    }
    // Enough gold for the take.
    constexpr int TAKE_GOLD = 10;
    // Gold is raised, never cut: 3 becomes 10, while 25 stays 25.
    dungeon.Gold = std::max(dungeon.Gold, TAKE_GOLD);
    ++report.stagedSeeks;
    _lastAction = described;
    if (beforeAction)
    {
        beforeAction(described);
    }
    Pause();
    Timeline::Instance().QueueAction(std::make_shared<SelectTileOnBoardTask>(seek, &board));
    Timeline::Instance().QueueAction(std::make_shared<AddTileToBeltFromBoardTask>(seek, false));
    Settle();
    // A choice opened by the take is counted but left open, so the next Act has to answer it.
    report.stagedDrafts += static_cast<int>(DraftScreen::Open().size());
}

void SoakPlayer::StageBattle(Report& report)
{
    DungeonState& dungeon = *TheDungeon();
    Board& board = *dungeon.Board;
    Belt& belt = *dungeon.Belt;
    const std::vector<std::string> monsters = MonsterIds(false);
    const std::vector<std::string> bosses = MonsterIds(true);
    // Counts the bosses too, since the list holds them, so the staged fight may itself be against
    // a boss.
    report.monsterKindsInCatalogue = static_cast<int>(monsters.size());
    if (monsters.empty() || bosses.empty())
    {
        return;
    }
    const int cell = Pick(Board::BOARD_TILE_COUNT);
    const std::string kind =
        monsters[static_cast<std::size_t>(Pick(static_cast<int>(monsters.size())))];
    const std::shared_ptr<Tile> fought = PutOnBoard(kind, cell);
    // The rest of its row full of monsters, for a tile that acts on the row.
    const int rowStart = cell - cell % ROW_LENGTH;
    // For cell 7 the row starts at 7 - 1 = 6 and runs to 8. Each of the other two cells has an
    // even chance of a new monster and otherwise keeps its tile.
    for (int other = rowStart; other < rowStart + ROW_LENGTH; ++other)
    {
        if (other != cell && Pick(2) == 0)
        {
            PutOnBoard(monsters[static_cast<std::size_t>(Pick(static_cast<int>(monsters.size())))],
                       other);
        }
    }
    Settle();
    const std::string boss =
        bosses[static_cast<std::size_t>(Pick(static_cast<int>(bosses.size())))];
    if (auto next = TileUtil::CreateTileWithView(boss, &GlobalProvider::Provider()))
    {
        // Goes in at index 0, as the next card, so that a tile that changes the board in the
        // battle may bring the boss out while the fight is on.
        dungeon.DungeonDeck.InsertCard(0, next);
    }
    const char* changerId = BOARD_CHANGERS[Pick(static_cast<int>(std::size(BOARD_CHANGERS)))];
    const auto changer = TileUtil::CreateTileWithView(changerId, &GlobalProvider::Provider());
    // A full belt gives up its first slot, since a negative answer means that there is no empty
    // one.
    const int slot = belt.FindFirstEmptySlot() >= 0 ? belt.FindFirstEmptySlot() : 0;
    if (fought == nullptr || changer == nullptr || fought->AsMonster() == nullptr)
    {
        return;
    }
    // The tile about to be overwritten is deselected first, so that the selection does not keep a
    // tile that has left the belt.
    if (const auto held = belt.TileAt(slot); held != nullptr && belt.IsTileSelected(held.get()))
    {
        belt.SelectTile(held, false);
    }
    belt.SetTileAt(slot, changer);
    const std::string described =
        "a staged battle with " + kind + ", " + changerId + " used in it, " + boss + " next";
    _lastAction = described;
    if (beforeAction)
    {
        beforeAction(described);
    }
    // Act, which does this elsewhere, has not run yet in this dungeon, and the staged fight starts
    // without it.
    KeepHeroStanding();
    Pause();
    Timeline::Instance().QueueAction(std::make_shared<SelectTileOnBoardTask>(fought, &board));
    Settle();
    // The fight may not have started, or the dungeon may have been replaced meanwhile. The
    // references to the dungeon and its belt hold only for the same dungeon, so nothing below may
    // use them before this test.
    if (!IsInBattle() || TheDungeon() != &dungeon)
    {
        return;
    }
    ++report.stagedBattles;
    report.stagedMonsterKinds.insert(kind);
    Pause();
    SelectTileInBeltTask::Execute(changer.get(), &belt, true);
    Settle();
    // Present when the changer asks for confirmation in battle; without it the selection above was
    // the whole use.
    if (_targeting->battleButton)
    {
        Pause();
        const auto press = std::move(_targeting->battleButton);
        _targeting->battleButton = nullptr;
        press();
        Settle();
    }
    // A boss wait on this channel while the battle still goes on shows that a boss was dealt
    // during the fight and is held back until the board is calm.
    if (IsInBattle() &&
        Timeline::Instance().QueuedEventCount<WaitForCoroutineTask>(BossIntro::CHANNEL) > 0)
    {
        ++report.bossesDealtInBattle;
    }
}

void SoakPlayer::PlayRun(std::int32_t runSeed, Report& report)
{
    const RunSetup setup = SetupFor(runSeed);
    const std::string described = Describe(setup);
    if (beforeRun)
    {
        beforeRun(runSeed, described);
    }
    std::vector<Failure> failures;
    // Keeps the first failure alone, since what follows often stems from it, and a non-empty list
    // also ends the play loop. The last action is added at the moment of failing.
    const auto fail = [&](const std::string& what)
    {
        if (failures.empty())
        {
            failures.push_back(Failure{runSeed, described, what + " (after " + _lastAction + ")"});
        }
    };
    // Each run from the same start, so that its seed alone replays it: the process-wide state
    // and the profile (levels and unlocks change the pools) as a new player's.
    testing::ResetProcessState();
    // What the helper remembers of the previous run's presses must not affect the first presses of
    // this one.
    DebounceHelper::Instance().Forget();
    // The mask clears the sign bit, so the generator's seed is never negative.
    _chooser->random = engine::Random(static_cast<std::int32_t>(Mix(runSeed, 7) & 0x7fffffff));
    ForgetScreens();
    _wasInBattle = false;
    _hardy = setup.hardy;
    _resumeFault.clear();
    _cancelledChoices = 0;
    _purchases = 0;
    _rerolls = 0;
    _trashes = 0;
    _lastAction = "the start";
    // A new player's profile for every run: levels and unlocks change the pools.
    Storage::Instance().ActiveSave = SaveData::CreateNewSave();
    // Subscribed before the start so that errors while starting are heard. The listener refers to
    // locals of this call, so it must be unsubscribed before the method returns; the catch blocks
    // below make sure that an exception in the run still gets there.
    const engine::EventToken token = engine::Log::Received().Subscribe(
        [&fail](engine::LogLevel level, const std::string& line)
        {
            // The headless engine has no game scene whose view directory would host the
            // routines some tasks wait for; the task says so and runs them itself.
            // A modifier's run, or a daily challenge of another day, is no score of today's
            // challenge: its rejection is the rule working.
            if (level == engine::LogLevel::Error && line.rfind(NO_VIEW_DIRECTORY, 0) != 0 &&
                line.rfind(SCORE_REJECTED, 0) != 0)
            {
                fail("an error line: " + line);
            }
        });
    ++report.runs;
    try
    {
        StartRun(setup, runSeed);
        if (!Settle())
        {
            fail("tasks still wait after the start");
        }
        // Kept for comparison alone and never followed, as the dungeon it points to may be gone.
        const DungeonState* lastDungeon = nullptr;
        int actions = 0;
        int entered = 0;
        while (failures.empty())
        {
            GameState* meta = CurrentRun::Meta();
            if (meta == nullptr || meta->HasEnded)
            {
                break;
            }
            // The run's start makes its hero's dungeon state while the journey map is still on
            // show; the dungeon begins with the departure.
            if (TheDungeon() != lastDungeon && _depart == nullptr)
            {
                // Stricter than Settle: the whole queue counts here, including boss waits, because
                // the dungeon they belonged to is over.
                if (lastDungeon != nullptr && Timeline::Instance().QueuedEventCount() > 0 &&
                    !WaitsForPlayer())
                {
                    fail("a channel still waits after the dungeon");
                }
                lastDungeon = TheDungeon();
                // A resume makes a new dungeon state of the same dungeon.
                if (lastDungeon != nullptr && _lastAction != RESUME)
                {
                    ++report.dungeons;
                    ++entered;
                    // Equality, not "at least", so that a run counts as deep once, when it enters
                    // its third dungeon.
                    report.deepRuns += entered == DEEP_DUNGEONS ? 1 : 0;
                    Stage(report);
                }
            }
            // A hardy run is cut short without a failure, as its hero keeps being refilled: on
            // entering the fourth dungeon, after that one has been counted and perhaps staged, or
            // at its own action cap.
            if (_hardy && (entered > DEEP_DUNGEONS || actions >= HARDY_ACTION_CAP))
            {
                break;
            }
            if (++actions > ACTION_CAP)
            {
                // An endless run has no end to reach, so hitting the cap is no failure there. A
                // run without modifiers gives a null cast and counts as one that should have
                // ended.
                const bool isEndless = dynamic_cast<const Endless*>(meta->CustomModifiers.get());
                if (!isEndless)
                {
                    fail("the run never ended");
                }
                break;
            }
            // Read before Act, because the resume itself rebuilds the state these two describe.
            const bool resumedInBattle = IsInBattle();
            const bool resumedBetween = TheDungeon() == nullptr;
            if (!Act())
            {
                fail("no legal action in an unfinished run, " + DescribeState());
                break;
            }
            ++report.actions;
            if (_lastAction == RESUME)
            {
                ++report.resumes;
                report.resumesInBattle += resumedInBattle ? 1 : 0;
                report.resumesBetweenDungeons += resumedBetween ? 1 : 0;
                if (!_resumeFault.empty())
                {
                    fail(_resumeFault);
                }
            }
            if (!Settle())
            {
                fail(std::to_string(Timeline::Instance().QueuedEventCount()) + " tasks still wait");
            }
        }
    }
    catch (const std::exception& error)
    {
        fail(std::string("exception: ") + error.what());
    }
    catch (...)
    {
        fail("an exception of unknown type");
    }
    // Read before the next run's reset clears the run.
    if (const GameState* meta = CurrentRun::Meta(); meta != nullptr && meta->IsVictory)
    {
        ++report.wins;
    }
    report.cancelledChoices += _cancelledChoices;
    report.purchases += _purchases;
    report.rerolls += _rerolls;
    report.trashes += _trashes;
    engine::Log::Received().Unsubscribe(token);
    // Whatever a failed or shortened run left queued is dropped, so that it cannot run later
    // against another state.
    Timeline::Instance().ClearQueue();
    report.failures.insert(report.failures.end(), failures.begin(), failures.end());
}

// Plays consecutive seeds until enough dungeons have been entered. The count is checked between
// runs, so the last run may take it past the target; a target of 0 or less plays nothing and
// returns an empty report.
Report SoakPlayer::Soak(std::int32_t firstSeed, int dungeons)
{
    Report report;
    for (std::int32_t seed = firstSeed; report.dungeons < dungeons; ++seed)
    {
        PlayRun(seed, report);
    }
    return report;
}

} // namespace game::soak
