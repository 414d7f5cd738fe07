#include "core/EngineHost.h"
#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "core/ViewLocator.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Button.h"
#include "model/Belt.h"
#include "model/Board.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/Processor.h"
#include "model/Tile.h"
#include "model/Trait.h"
#include "presenters/BattleScene.h"
#include "rules/ActiveHeroManager.h"
#include "rules/ProcessorPipeline.h"
#include "rules/TileUtil.h"
#include "tasks/AddTileToBeltTask.h"
#include "tasks/ReplaceTileOnBoardTask.h"
#include "tests/support/WindowFixture.h"
#include "ui/chrome/AcceptButton.h"
#include "ui/chrome/GameScene.h"
#include "ui/chrome/SpinningCoin.h"
#include "ui/chrome/StylizedPing.h"
#include "ui/dungeon/BoardView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/hud/AttackPatternViews.h"
#include "ui/hud/HeroBubbleView.h"
#include "ui/hud/TopBarView.h"
#include "ui/screens/AcquireTileBar.h"
#include "ui/screens/BattleScreen.h"
#include "ui/views/HeroCardView.h"
#include "ui/views/TileView.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// Where every effect made from the effects pack's template stands, shown or back in its pool
// (an effect keeps its last place when it turns itself off).
std::vector<engine::Vec3> EffectPlaces(const std::string& effectsAsset)
{
    // Effects show under the layer they are drawn with, or at the scene's root, and stay where
    // they burst once put away: every object is looked at.
    std::vector<engine::Vec3> places;
    std::vector<const engine::SceneObject*> open;
    engine::SceneManager& scenes = EngineHost::Get().Scenes();
    for (std::size_t i = 0; i < scenes.SceneCount(); ++i)
    {
        for (const engine::SceneObject* root : scenes.GetSceneAt(i).RootObjects())
        {
            open.push_back(root);
        }
    }
    while (!open.empty())
    {
        const engine::SceneObject* object = open.back();
        open.pop_back();
        const std::string& name = object->Name();
        if (name.starts_with(effectsAsset + "guid:") || name.starts_with(effectsAsset + "-guid:"))
        {
            places.push_back(object->GetTransform().Position());
        }
        for (std::size_t child = 0; child < object->ChildCount(); ++child)
        {
            open.push_back(&object->Child(child));
        }
    }
    return places;
}

float Apart(engine::Vec3 a, engine::Vec3 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The booted game in its real window: the coins and hearts that rise when something is gained
// come from the card or the sticker that gave them, with the picture that was asked for.
class ShowersScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
        {
            StartSeededDungeon();
        }
    }

    struct Rising
    {
        engine::Vec3 at;
        std::string sprite;
    };

    // The coins (or other pictures) now rising on the interface layer.
    static std::vector<Rising> RisingSprites()
    {
        std::vector<Rising> found;
        const ViewLocator* directory = ViewLocator::Instance();
        engine::SceneObject* layer = directory != nullptr ? directory->MainUi.Get() : nullptr;
        if (layer == nullptr)
        {
            return found;
        }
        for (engine::SceneObject* child : layer->Children())
        {
            const SpinningCoin* coin = child->IsActiveInHierarchy()
                                           ? child->GetComponentInChildren<SpinningCoin>()
                                           : nullptr;
            const engine::Image* image =
                coin != nullptr ? child->GetComponentInChildren<engine::Image>() : nullptr;
            if (image != nullptr)
            {
                found.push_back({child->GetTransform().Position(), image->GetSprite() != nullptr
                                                                       ? image->GetSprite()->Name()
                                                                       : std::string()});
            }
        }
        return found;
    }

    // Waits for `count` risen sprites and gives them back; fewer when they never come.
    std::vector<Rising> WaitForRising(std::size_t count)
    {
        std::vector<Rising> seen;
        PumpUntil(
            [&]
            {
                seen = RisingSprites();
                return seen.size() >= count;
            });
        return seen;
    }

    static float Across(engine::Vec3 a, engine::Vec3 b) { return std::fabs(a.x - b.x); }

    // The hero takes up the perk in the middle of the dungeon, and the box shows its sticker.
    void HoldPerk(const std::string& id, std::shared_ptr<Trait>& perk,
                  engine::SceneObject*& sticker)
    {
        DungeonState& dungeon = *CurrentRun::Dungeon();
        perk = Catalogue::Get().PerkById(id);
        ASSERT_NE(perk, nullptr);
        perk = perk->Copy();
        ASSERT_NE(perk->Processor, nullptr);
        dungeon.Hero->Perks.push_back(perk);
        ProcessorPipeline::Instance().AddProcessor(perk->Processor);
        BoardView* board = DungeonViews::Board();
        ASSERT_NE(board, nullptr);
        board->Sync();
        Idle();
        sticker = perk->GetView() != nullptr ? &perk->GetView()->Object() : nullptr;
        ASSERT_NE(sticker, nullptr) << "the box shows the perk's sticker";
    }
};

// A coin item in the belt, used with its slot key and its button: the coin rises from its belt
// card, not from a board cell.
TEST_F(ShowersScreenTest, ABeltCardsCoinRisesFromTheBeltCard)
{
    auto tile = Catalogue::Get().TileById("BloodMoney", &GlobalProvider::Provider());
    ASSERT_NE(tile, nullptr);
    DungeonViews::CreateTileView(*tile);
    AddTileToBeltTask::Execute(tile, true, false, nullptr);
    Idle();
    engine::SceneObject* card = ViewOf(*tile);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(RisingSprites().empty()) << "nothing rises before the card is used";
    const int gold = CurrentRun::Dungeon()->Gold;

    Key(std::to_string(TheBelt().IndexOfTile(tile.get()) + 1));
    AcceptButton* button = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            button = AcceptButton::Newest();
            return button != nullptr && button->Object().Parent() == card;
        }))
        << "choosing the card shows its button";
    Frames(10);
    Click(button->Button()->Object());

    const std::vector<Rising> coins = WaitForRising(1);
    ASSERT_EQ(coins.size(), 1u) << "one coin for one gold";
    EXPECT_EQ(coins[0].sprite, "coin");
    EXPECT_LT(Across(coins[0].at, card->GetTransform().Position()), 100.0f)
        << "the coin stands over the belt card";
    EXPECT_GT(CurrentRun::Dungeon()->Gold, gold);
    Frames(20);
    ASSERT_NE(Shot("belt-coin"), nullptr);
}

// The hero holds Vampire: the monster beaten in battle gives two hearts, which rise from the
// perk's sticker on the box.
TEST_F(ShowersScreenTest, APerkStickersHeartsRiseFromTheStickerAfterAWin)
{
    std::shared_ptr<Trait> perk;
    engine::SceneObject* sticker = nullptr;
    ASSERT_NO_FATAL_FAILURE(HoldPerk("Vampire", perk, sticker));
    const engine::Vec3 stickerAt = sticker->GetTransform().Position();

    std::shared_ptr<Tile> foe;
    ASSERT_NO_FATAL_FAILURE(ClickFirstMonsterIntoBattle(foe));
    foe->AsMonster()->GetHp()->SetCurrent(1);
    auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->FightButtonObject(), nullptr);
    Click(*screen->FightButtonObject());

    const std::vector<Rising> hearts = WaitForRising(2);
    // Taken at once: the hearts rise off the top of the screen from the sticker row.
    ASSERT_NE(Shot("sticker-hearts"), nullptr);
    ASSERT_EQ(hearts.size(), 2u) << "two hearts for the win";
    for (const Rising& heart : hearts)
    {
        EXPECT_EQ(heart.sprite, "health_icon");
        EXPECT_LT(Across(heart.at, stickerAt), 100.0f) << "the heart stands over the sticker";
    }
}

// A skeleton chosen in battle with its slot key: its fighting copy's card stands where the
// hero card stood, larger, while the hero card steps aside. Once the monster falls the copy's
// card leaves the screen, and the belt card shows the copy that now stands in the slot.
TEST_F(ShowersScreenTest, AFightingMinionsCardStandsInTheHeroCardsPlace)
{
    auto skeleton = Catalogue::Get().TileById("MinionSkeleton", &GlobalProvider::Provider());
    ASSERT_NE(skeleton, nullptr);
    DungeonViews::CreateTileView(*skeleton);
    AddTileToBeltTask::Execute(skeleton, true, false, nullptr);
    Idle();
    engine::SceneObject* beltCard = ViewOf(*skeleton);
    ASSERT_NE(beltCard, nullptr);
    const int slot = TheBelt().IndexOfTile(skeleton.get());
    ASSERT_GE(slot, 0);

    std::shared_ptr<Tile> foe;
    ASSERT_NO_FATAL_FAILURE(ClickFirstMonsterIntoBattle(foe));
    auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->HeroCard(), nullptr);
    const engine::SceneObject& heroCard = screen->HeroCard()->Object();

    Key(std::to_string(slot + 1));
    Tile* copy = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            Unit* active = ActiveHeroManager::Instance().ActiveUnit;
            copy = active != nullptr ? active->AsTile() : nullptr;
            return copy != nullptr && copy != skeleton.get();
        }))
        << "the slot key sends the skeleton's copy into the fight";
    Idle();
    engine::SceneObject* copyCard = ViewOf(*copy);
    ASSERT_NE(copyCard, nullptr);
    EXPECT_NE(copyCard, beltCard) << "the copy fights with a card of its own";
    EXPECT_TRUE(copyCard->IsActiveInHierarchy());
    EXPECT_EQ(copyCard->Parent(), heroCard.Parent());
    const engine::Vec3 at = copyCard->GetTransform().Position();
    EXPECT_NEAR(at.x, BattleScreen::HERO_CARD_POSITION.x, 1.0f);
    EXPECT_NEAR(at.y, BattleScreen::HERO_CARD_POSITION.y, 1.0f);
    EXPECT_FLOAT_EQ(copyCard->GetTransform().LocalScale().x, 1.6f);
    EXPECT_LT(heroCard.GetTransform().Position().x, BattleScreen::HERO_CARD_POSITION.x - 100.0f)
        << "the hero card stepped aside";
    EXPECT_LT(heroCard.GetTransform().LocalScale().x, BattleScreen::HERO_CARD_SCALE)
        << "and shrank";
    ASSERT_NE(Shot("minion-fights"), nullptr);

    foe->AsMonster()->GetHp()->SetCurrent(1);
    ASSERT_NE(screen->FightButtonObject(), nullptr);
    Click(*screen->FightButtonObject());
    ASSERT_TRUE(PumpUntil([] { return BattleScene::Current() == nullptr; }))
        << "the monster falls to the copy's blow";
    Idle();
    EXPECT_FALSE(copyCard->IsActiveInHierarchy()) << "the copy's battle card is gone";
    const auto inSlot = TheBelt().TileAt(slot);
    ASSERT_NE(inSlot, nullptr);
    EXPECT_EQ(inSlot.get(), copy) << "the copy stands in the slot after the fight";
    EXPECT_EQ(ViewOf(*inSlot), beltCard) << "and the belt card shows it";
    EXPECT_EQ(beltCard->GetComponent<TileView>()->Data(), inSlot.get());
    ASSERT_NE(Shot("minion-after-fight"), nullptr);
}

// A visual effect goes under the layer above the dungeon unless told otherwise, drawn at the
// size of where it shows: small on the interface canvas, larger over the board, largest in
// battle. Whatever its particles do, it is put away two seconds of game time later.
TEST_F(ShowersScreenTest, AnEffectIsSizedForWhereItShowsAndPutAwayAfterTwoSeconds)
{
    const ViewLocator* directory = ViewLocator::Instance();
    ASSERT_NE(directory, nullptr);
    engine::SceneObject* canvas = directory->UiSpaceCanvasObject();
    ASSERT_NE(canvas, nullptr);
    const engine::Vec3 at{0.0f, 0.0f, 0.0f};
    // Particles that never finish, so that only the wait can put the effect away.
    const auto show = [&](engine::SceneObject* parent)
    {
        engine::SceneObject* effect = TileUtil::ShowFx(at, EffectsAssets::POISON, parent);
        if (effect != nullptr)
        {
            if (auto* particles = effect->GetComponent<engine::ParticleSystem>())
            {
                particles->SetStopAction(engine::ParticleStopAction::None);
            }
        }
        return effect;
    };

    engine::SceneObject* overBoard = show(nullptr);
    ASSERT_NE(overBoard, nullptr);
    EXPECT_EQ(overBoard->Parent(), directory->AboveDungeon.Get());
    EXPECT_FLOAT_EQ(overBoard->GetTransform().LocalScale().x, 1.5f);
    const double shownAt = TheEngine().GetTime().GameTime();
    engine::SceneObject* onCanvas = show(canvas);
    ASSERT_NE(onCanvas, nullptr);
    EXPECT_NE(onCanvas, overBoard) << "a shown effect is not handed out again";
    EXPECT_EQ(onCanvas->Parent(), canvas);
    EXPECT_FLOAT_EQ(onCanvas->GetTransform().LocalScale().x, 0.5f);

    PumpUntil([&] { return TheEngine().GetTime().GameTime() > shownAt + 1.5; });
    EXPECT_TRUE(overBoard->IsActiveSelf()) << "still shown before two seconds are up";
    ASSERT_TRUE(PumpUntil([&] { return !overBoard->IsActiveSelf() && !onCanvas->IsActiveSelf(); }));
    EXPECT_GE(TheEngine().GetTime().GameTime(), shownAt + 2.0);

    std::shared_ptr<Tile> foe;
    ASSERT_NO_FATAL_FAILURE(ClickFirstMonsterIntoBattle(foe));
    engine::SceneObject* monster = ViewOf(*foe);
    ASSERT_NE(monster, nullptr);
    engine::SceneObject* inBattle =
        TileUtil::ShowFx(monster->GetTransform().Position(), EffectsAssets::FIREBALL);
    ASSERT_NE(inBattle, nullptr);
    EXPECT_FLOAT_EQ(inBattle->GetTransform().LocalScale().x, 2.5f);
    auto* flames = inBattle->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(flames, nullptr);
    EXPECT_EQ(flames->SortingOffset(), GameScene::ABOVE_DUNGEON_ORDER)
        << "drawn with the layer above the dungeon, over the battle's cards";
    Frames(4);
    ASSERT_NE(Shot("effect-in-battle"), nullptr);
}

// The hero holds Rich: as a dungeon starts, two gold coins rise from the perk's sticker and
// the gold arrives with them.
TEST_F(ShowersScreenTest, RichsCoinsRiseFromItsStickerAsTheDungeonStarts)
{
    std::shared_ptr<Trait> perk;
    engine::SceneObject* sticker = nullptr;
    ASSERT_NO_FATAL_FAILURE(HoldPerk("Rich", perk, sticker));
    const engine::Vec3 stickerAt = sticker->GetTransform().Position();
    const int gold = CurrentRun::Dungeon()->Gold;

    perk->Processor->OnDungeonStart();
    const std::vector<Rising> coins = WaitForRising(2);
    ASSERT_NE(Shot("sticker-coins"), nullptr);
    ASSERT_EQ(coins.size(), 2u) << "two coins for two gold";
    for (const Rising& coin : coins)
    {
        EXPECT_EQ(coin.sprite, "coin");
        EXPECT_LT(Across(coin.at, stickerAt), 100.0f) << "the coin stands over the sticker";
    }
    EXPECT_EQ(CurrentRun::Dungeon()->Gold, gold + 2);
}

// The flask of rehydration in the belt: a tile given up from the board restores it, and a ping
// three times the usual size pops over its belt card.
TEST_F(ShowersScreenTest, TheFlaskPingsOverItsBeltCardWhenATileIsGivenUp)
{
    auto flask = Catalogue::Get().TileById("FlaskOfRehydration", &GlobalProvider::Provider());
    ASSERT_NE(flask, nullptr);
    DungeonViews::CreateTileView(*flask);
    AddTileToBeltTask::Execute(flask, true, false, nullptr);
    Idle();
    engine::SceneObject* card = ViewOf(*flask);
    ASSERT_NE(card, nullptr);
    engine::SceneObject* slot = card->Parent();
    ASSERT_NE(slot, nullptr);

    std::shared_ptr<Tile> given;
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        if (tile->AsMonster() == nullptr && tile->IsDiscardable)
        {
            given = tile;
            break;
        }
    }
    ASSERT_NE(given, nullptr) << "the seeded board holds a tile to give up";
    Click(*ViewOf(*given));
    AcquireTileBar* bar = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            bar = AcquireTileBar::Current();
            return bar != nullptr && bar->TrashButton() != nullptr;
        }));
    Frames(30);
    const auto pingOverCard = [slot]() -> const StylizedPing*
    {
        for (engine::SceneObject* child : slot->Children())
        {
            const auto* ping = child->GetComponent<StylizedPing>();
            if (ping != nullptr && child->IsActiveInHierarchy())
            {
                return ping;
            }
        }
        return nullptr;
    };
    ASSERT_EQ(pingOverCard(), nullptr);
    Click(bar->TrashButton()->Object());
    const StylizedPing* ping = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            ping = pingOverCard();
            return ping != nullptr;
        }))
        << "the flask's card pings when the tile is given up";
    EXPECT_FLOAT_EQ(ping->TargetScale, 3.0f);
    EXPECT_LT(Across(ping->Object().GetTransform().Position(), card->GetTransform().Position()),
              1.0f);
    Frames(6);
    ASSERT_NE(Shot("flask-ping"), nullptr);
}

// The jester's perk: a tile given up from the board reprices every item and ability left on it,
// and confetti bursts over each card's price, not over the middle of the card.
TEST_F(ShowersScreenTest, TheJestersConfettiBurstsOverEachRepricedCardsCost)
{
    std::shared_ptr<Trait> jester = Catalogue::Get().PerkById("Jester");
    ASSERT_NE(jester, nullptr);
    jester = jester->Copy();
    CurrentRun::Dungeon()->Hero->Perks.push_back(jester);
    ASSERT_TRUE(EffectPlaces(EffectsAssets::Confetti).empty());

    std::vector<std::shared_ptr<Tile>> priced;
    std::shared_ptr<Tile> given;
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        if (tile->AsMonster() != nullptr || tile->IsCurse)
        {
            continue;
        }
        if (given == nullptr && tile->IsDiscardable)
        {
            given = tile;
        }
        else if (tile->AsItem() != nullptr)
        {
            priced.push_back(tile);
        }
    }
    ASSERT_NE(given, nullptr) << "the seeded board holds a tile to give up";
    ASSERT_FALSE(priced.empty()) << "and an item that stays";
    Click(*ViewOf(*given));
    AcquireTileBar* bar = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            bar = AcquireTileBar::Current();
            return bar != nullptr && bar->TrashButton() != nullptr;
        }));
    Frames(30);
    Click(bar->TrashButton()->Object());
    std::vector<engine::Vec3> bursts;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            bursts = EffectPlaces(EffectsAssets::Confetti);
            return !bursts.empty();
        }))
        << "the jest shows its confetti";
    ASSERT_NE(Shot("jester-confetti"), nullptr);
    for (const auto& tile : priced)
    {
        const auto* card =
            dynamic_cast<const AcquirableTileView*>(ViewOf(*tile)->GetComponent<TileView>());
        ASSERT_NE(card, nullptr);
        ASSERT_NE(card->GetCostContainer(), nullptr) << tile->Id << " shows its price";
        const engine::Vec3 cost = card->GetCostContainer()->GetTransform().Position();
        const engine::Vec3 middle = ViewOf(*tile)->GetTransform().Position();
        ASSERT_GT(Apart(cost, middle), 10.0f) << "the price is off the card's middle";
        EXPECT_TRUE(std::any_of(bursts.begin(), bursts.end(),
                                [&](engine::Vec3 at) { return Apart(at, cost) < 1.0f; }))
            << "confetti over the price of " << tile->Id;
        EXPECT_FALSE(std::any_of(bursts.begin(), bursts.end(),
                                 [&](engine::Vec3 at) { return Apart(at, middle) < 1.0f; }))
            << "none over the middle of " << tile->Id;
    }
}

// The warrior's sturdy perk: taking an armour from the board sends two hearts up from the perk's
// sticker.
TEST_F(ShowersScreenTest, SturdysHeartsRiseFromItsStickerWhenAnArmourIsTaken)
{
    const Hero& hero = *CurrentRun::Dungeon()->Hero;
    std::shared_ptr<Trait> sturdy;
    for (const auto& perk : hero.Perks)
    {
        sturdy = perk != nullptr && perk->Id == "Sturdy" ? perk : sturdy;
    }
    ASSERT_NE(sturdy, nullptr) << "the warrior starts with the perk";
    engine::SceneObject* sticker =
        sturdy->GetView() != nullptr ? &sturdy->GetView()->Object() : nullptr;
    ASSERT_NE(sticker, nullptr) << "the box shows the perk's sticker";

    std::shared_ptr<Tile> armour =
        Catalogue::Get().TileById("LeatherArmor", &GlobalProvider::Provider());
    ASSERT_NE(armour, nullptr);
    ASSERT_NE(armour->AsItem(), nullptr);
    ASSERT_EQ(armour->AsItem()->ItemType, ItemType::Armor);
    armour->AsItem()->Cost = 0;
    std::shared_ptr<Tile> replaced;
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        replaced = replaced == nullptr && tile->AsMonster() == nullptr ? tile : replaced;
    }
    ASSERT_NE(replaced, nullptr);
    DungeonViews::CreateTileView(*armour);
    Timeline::Instance().QueueAction(
        ReplaceTileOnBoardTask::AsAsyncTask(&GlobalProvider::Provider(), armour, replaced));
    Idle();
    ViewOf(*replaced)->SetActive(false);
    const engine::Vec3 stickerAt = sticker->GetTransform().Position();

    Click(*ViewOf(*armour));
    ASSERT_TRUE(PumpUntil([] { return AcquireTileBar::Current() != nullptr; }));
    Frames(30);
    Click(AcquireTileBar::Current()->TakeButton()->Object());
    const std::vector<Rising> hearts = WaitForRising(2);
    ASSERT_NE(Shot("sturdy-hearts"), nullptr);
    ASSERT_EQ(hearts.size(), 2u) << "two hearts for the armour";
    for (const Rising& heart : hearts)
    {
        EXPECT_EQ(heart.sprite, "health_icon");
        EXPECT_LT(Across(heart.at, stickerAt), 100.0f) << "the heart stands over the sticker";
    }
}

// The curse of tongues costs hit points to take: the hero's bust in the top bar's bubble
// winces.
TEST_F(ShowersScreenTest, TheBubbleWincesWhenACurseCostsHitPoints)
{
    std::shared_ptr<Tile> curse =
        Catalogue::Get().TileById("CurseOfTongues", &GlobalProvider::Provider());
    ASSERT_NE(curse, nullptr);
    std::shared_ptr<Tile> replaced;
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        replaced = replaced == nullptr && tile->AsMonster() == nullptr ? tile : replaced;
    }
    ASSERT_NE(replaced, nullptr);
    DungeonViews::CreateTileView(*curse);
    Timeline::Instance().QueueAction(
        ReplaceTileOnBoardTask::AsAsyncTask(&GlobalProvider::Provider(), curse, replaced));
    Idle();
    ViewOf(*replaced)->SetActive(false);
    TopBarView* topBar = TopBarView::Current();
    HeroBubbleView* bubble = topBar != nullptr ? topBar->Bubble.Get() : nullptr;
    ASSERT_NE(bubble, nullptr);
    ASSERT_NE(bubble->HeroFigure.Get(), nullptr) << "the bubble carries the hero's bust";
    const auto playing = [bubble]
    {
        engine::SkeletonGraphic* figure = bubble->HeroFigure.Get();
        engine::AnimationState* state = figure != nullptr ? figure->GetAnimationState() : nullptr;
        engine::Handle<engine::TrackEntry> entry =
            state != nullptr ? state->GetCurrent(0) : engine::Handle<engine::TrackEntry>();
        return entry.Get() != nullptr ? entry->Name() : std::string();
    };
    ASSERT_NE(playing(), HeroCardView::Animations::active_hit);
    const int hpBefore = CurrentRun::Dungeon()->Hero->CurrentHp();

    Click(*ViewOf(*curse));
    bool winced = false;
    const auto wincing = [&]
    {
        winced = winced || playing() == HeroCardView::Animations::active_hit;
        return winced;
    };
    // An instant tile may be taken by the tap itself; otherwise its bar's take button takes it.
    ASSERT_TRUE(PumpUntil([&] { return AcquireTileBar::Current() != nullptr || wincing(); }))
        << "the tap neither opened the take bar nor took the curse";
    if (!winced)
    {
        Frames(30);
        ASSERT_NE(AcquireTileBar::Current()->TakeButton(), nullptr);
        Click(AcquireTileBar::Current()->TakeButton()->Object());
    }
    EXPECT_TRUE(PumpUntil(wincing)) << "the bust plays " << playing();
    EXPECT_LT(CurrentRun::Dungeon()->Hero->CurrentHp(), hpBefore) << "the take cost hit points";
    ASSERT_NE(Shot("curse-wince"), nullptr);
}

// The war drums used in battle turn the monster's coming action into an attack of two: the
// attack-pattern panel's marked row shows it at once.
TEST_F(ShowersScreenTest, TheAttackPatternPanelShowsTheDrumsAttack)
{
    auto drums = Catalogue::Get().TileById("Drums", &GlobalProvider::Provider());
    ASSERT_NE(drums, nullptr);
    DungeonViews::CreateTileView(*drums);
    AddTileToBeltTask::Execute(drums, true, false, nullptr);
    Idle();
    std::shared_ptr<Tile> foe;
    ASSERT_NO_FATAL_FAILURE(ClickFirstMonsterIntoBattle(foe));
    const auto markedValue = []() -> std::string
    {
        const MonsterAttackPatternView* panel = MonsterAttackPatternView::Instance();
        if (panel == nullptr || !MonsterAttackPatternView::IsVisible())
        {
            return "<no panel>";
        }
        for (const auto& handle : panel->Rows)
        {
            const MonsterAttackPatternRow* row = handle.Get();
            if (row != nullptr && row->Object().IsActiveSelf() && row->Arrow->GetColor().a > 0.5f)
            {
                const MonsterAttackDetailView* first = row->Rows[0].Get();
                return first != nullptr ? first->Value->Text() : "<no detail>";
            }
        }
        return "<no marked row>";
    };
    const std::string before = markedValue();
    ASSERT_NE(before.front(), '<') << before;
    ASSERT_NE(before, "2") << "the monster's own action first";

    Key(std::to_string(TheBelt().IndexOfTile(drums.get()) + 1));
    AcceptButton* button = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            button = AcceptButton::Newest();
            return button != nullptr && button->Object().Parent() == ViewOf(*drums);
        }))
        << "choosing the drums in battle shows their button";
    Frames(10);
    Click(button->Button()->Object());
    EXPECT_TRUE(PumpUntil([&] { return markedValue() == "2"; }))
        << "the panel's marked row reads " << markedValue();
    ASSERT_NE(Shot("drums-panel"), nullptr);
}

// The priest in her own dungeon, for her change of form.
class PriestFormScreenTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        if (!IsSkipped() && !HasFatalFailure())
        {
            StartSeededDungeon(HeroClass::priest);
        }
    }

    static std::string BubbleFigure()
    {
        TopBarView* bar = TopBarView::Current();
        HeroBubbleView* bubble = bar != nullptr ? bar->Bubble.Get() : nullptr;
        engine::SkeletonGraphic* figure = bubble != nullptr ? bubble->HeroFigure.Get() : nullptr;
        return figure != nullptr ? figure->SkeletonName() : "<no figure>";
    }
};

// Taking Renounce Light from the board turns the priest into her shadow form: the bar's bubble
// shows the new form's figure at once, and her card in the next battle is the new form's.
TEST_F(PriestFormScreenTest, TheBubbleAndTheCardShowTheNewFormAfterTheChange)
{
    std::shared_ptr<Tile> renounce =
        Catalogue::Get().TileById("RenounceLight", &GlobalProvider::Provider());
    ASSERT_NE(renounce, nullptr);
    std::shared_ptr<Tile> replaced;
    for (const auto& tile : TheBoard().SafeNonNullTiles())
    {
        replaced = replaced == nullptr && tile->AsMonster() == nullptr ? tile : replaced;
    }
    ASSERT_NE(replaced, nullptr);
    DungeonViews::CreateTileView(*renounce);
    Timeline::Instance().QueueAction(
        ReplaceTileOnBoardTask::AsAsyncTask(&GlobalProvider::Provider(), renounce, replaced));
    Idle();
    ViewOf(*replaced)->SetActive(false);
    const std::string lightBubble = BubbleFigure();
    ASSERT_NE(lightBubble, "<no figure>");
    ASSERT_NE(Shot("1-light"), nullptr);

    Click(*ViewOf(*renounce));
    ASSERT_TRUE(PumpUntil([] { return AcquireTileBar::Current() != nullptr; }));
    Frames(30);
    Click(AcquireTileBar::Current()->TakeButton()->Object());
    Idle();
    const Hero& hero = *CurrentRun::Dungeon()->Hero;
    ASSERT_TRUE(std::any_of(hero.Perks.begin(), hero.Perks.end(),
                            [](const auto& perk)
                            { return perk != nullptr && perk->Id == "Queen"; }))
        << "the take turned her into her shadow form";
    EXPECT_NE(BubbleFigure(), lightBubble);
    EXPECT_EQ(BubbleFigure(), hero.HeroBubbleTemplatePath)
        << "the bubble shows the shadow form's figure";
    // The bubble lies on the screen's layer: the change's effect bursts in the world under it.
    TopBarView* bar = TopBarView::Current();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->Bubble.Get(), nullptr);
    const std::vector<engine::Vec3> bursts = EffectPlaces(EffectsAssets::VadiTransform);
    ASSERT_FALSE(bursts.empty()) << "the change shows its effect";
    EXPECT_LT(Apart(bursts.back(), bar->Bubble->WorldPoint()), 1.0f);
    ASSERT_NE(Shot("2-shadow-bubble"), nullptr);

    std::shared_ptr<Tile> foe;
    ASSERT_NO_FATAL_FAILURE(ClickFirstMonsterIntoBattle(foe));
    auto* screen = dynamic_cast<BattleScreen*>(BattleScene::Current());
    ASSERT_NE(screen, nullptr);
    HeroCardView* card = screen->HeroCard();
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->HeroAnimation.Get(), nullptr) << "the card carries a figure";
    EXPECT_EQ(card->HeroAnimation->SkeletonName(), hero.HeroCardTemplatePath)
        << "the card's figure is the shadow form's";
    ASSERT_NE(Shot("3-shadow-card"), nullptr);
}

} // namespace
} // namespace game::testing
