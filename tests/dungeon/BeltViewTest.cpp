#include "audio/Sounds.h"
#include "core/GlobalProvider.h"
#include "core/KeyboardManager.h"
#include "core/Timeline.h"
#include "core/ViewLocator.h"
#include "core/WaitTask.h"
#include "effects/base/composites/ActionEffect.h"
#include "effects/base/composites/WaitForBelt.h"
#include "engine/Keyboard.h"
#include "engine/SceneManager.h"
#include "model/Catalogue.h"
#include "model/Companion.h"
#include "model/Minion.h"
#include "model/TileExt.h"
#include "presenters/BeltPresenter.h"
#include "rules/BeltManager.h"
#include "tests/dungeon/DungeonViewFixture.h"
#include "tests/support/SoundProbe.h"
#include "ui/dungeon/BeltItemTapListener.h"
#include "ui/dungeon/DungeonBeltView.h"
#include "ui/dungeon/DungeonViews.h"
#include "ui/dungeon/PetBeltView.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using engine::KeyCode;

class BeltViewTest : public DungeonViewFixture
{
protected:
    void SetUp() override
    {
        DungeonViewFixture::SetUp();
        KeyboardManager::Instance().AttachKeyboard(&GetEngine().GetKeyboard());
        StartDungeon();
        Run(1.0, 0.05);
        BeltManager::Instance().SetCurrentBelt(Dungeon().Belt.get());
    }
    void TearDown() override
    {
        KeyboardManager::Instance().AttachKeyboard(nullptr);
        DungeonViewFixture::TearDown();
    }

    static DungeonBeltView& BeltView() { return *DungeonViews::HeroBeltView(); }

    // Tiles a test makes outside the run: kept until the scene that holds their views is gone.
    std::vector<std::shared_ptr<Tile>> _kept;
    static Belt& TheBelt() { return *Dungeon().Belt; }

    // An armour piece the hero may equip, in the belt slot.
    static std::shared_ptr<Tile> PutInSlot(int slot, ItemType type = ItemType::Armor)
    {
        auto item = flow::BuildItem("Piece" + std::to_string(slot), type, 0);
        item->Id = item->Name;
        TheBelt().SetTileAt(slot, item);
        return item;
    }

    // One frame in which these keys were released, then the tasks it queued.
    void ReleaseKeys(std::initializer_list<KeyCode> keys)
    {
        engine::Keyboard& keyboard = GetEngine().GetKeyboard();
        keyboard.BeginFrame();
        for (const KeyCode key : keys)
        {
            keyboard.Press(key);
            keyboard.Release(key);
        }
        Step();
        keyboard.BeginFrame();
        Settle();
    }

    static std::string SelectedSlots()
    {
        std::string slots;
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            const auto tile = TheBelt().TileAt(slot);
            if (tile != nullptr && TheBelt().IsTileSelected(tile.get()))
            {
                slots += std::to_string(slot);
            }
        }
        return slots;
    }
};

TEST_F(BeltViewTest, TheFirstReleasedKeyWithATileSelectsIt)
{
    const struct
    {
        const char* name;
        std::vector<int> filled;
        std::initializer_list<KeyCode> keys;
        std::string selected;
    } cases[] = {
        {"key 1", {0, 1}, {KeyCode::Alpha1}, "0"},
        {"keypad 2", {0, 1}, {KeyCode::Keypad2}, "1"},
        {"empty slot 0 passes to key 3", {2}, {KeyCode::Alpha1, KeyCode::Alpha3}, "2"},
        {"one key per frame", {0, 3}, {KeyCode::Alpha1, KeyCode::Alpha4}, "0"},
        {"only empty slots", {1}, {KeyCode::Alpha1, KeyCode::Alpha4}, ""},
        {"no number key", {0}, {KeyCode::D}, ""},
    };
    for (const auto& c : cases)
    {
        for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
        {
            if (const auto tile = TheBelt().TileAt(slot))
            {
                TheBelt().SelectTile(tile, false);
            }
            TheBelt().SetTileAt(slot, nullptr);
        }
        for (const int slot : c.filled)
        {
            PutInSlot(slot);
        }
        ReleaseKeys(c.keys);
        EXPECT_EQ(SelectedSlots(), c.selected) << c.name;
    }
}

TEST_F(BeltViewTest, KeysDoNothingWhileTheBeltSlidesOrTheHeroIsDown)
{
    PutInSlot(0);
    BeltView().Hide();
    EXPECT_TRUE(BeltView().IsHidden());
    ReleaseKeys({KeyCode::Alpha1});
    EXPECT_TRUE(BeltView().IsHidden());
    EXPECT_EQ(SelectedSlots(), "") << "hidden";

    BeltView().Show();
    Step(0.05);
    ASSERT_TRUE(BeltView().IsHidden()) << "still sliding back in";
    ReleaseKeys({KeyCode::Alpha1});
    EXPECT_EQ(SelectedSlots(), "") << "sliding back in";

    Run(0.5, 0.05);
    ASSERT_FALSE(BeltView().IsHidden());
    Dungeon().Hero->Hp->SetCurrent(0);
    ReleaseKeys({KeyCode::Alpha1});
    EXPECT_EQ(SelectedSlots(), "") << "hero at 0 hit points";
}

TEST_F(BeltViewTest, ShowDuringAHideSlidesBackFromWhereItIs)
{
    const float shownY = BeltView().OriginalPosition().y;
    BeltView().Hide();
    Run(0.2, 0.05);
    const float midway = BeltView().GetTransform().Position().y;
    EXPECT_LT(midway, shownY);
    EXPECT_GT(midway, shownY - DungeonBeltView::SLIDE_DISTANCE);
    BeltView().Show();
    Step(0.05);
    EXPECT_GT(BeltView().GetTransform().Position().y, midway - 1.0f)
        << "the slide out stopped where it was";
    Run(0.5, 0.05);
    EXPECT_NEAR(BeltView().GetTransform().Position().y, shownY, 0.01f);
    EXPECT_FALSE(BeltView().IsHidden());
}

// What the belt tiles wait on: an effect held back while the belt is away applies on the first
// frame the belt is back in place, once for every time it was asked, and the port answers with
// the drawn belt's own slots.
TEST_F(BeltViewTest, ABeltTilesWaitEndsOnlyWhenTheBeltIsBackInPlace)
{
    const game::BeltView& port = *directory->GetBeltView();
    ASSERT_EQ(&port, &BeltView());
    for (int slot = 0; slot < Belt::SLOT_COUNT; ++slot)
    {
        EXPECT_EQ(port.BeltSlots()[static_cast<std::size_t>(slot)], BeltView().BeltSlot(slot));
    }

    int applied = 0;
    auto wait = std::make_shared<WaitForBelt>(std::make_shared<ActionEffect>([&] { ++applied; }));
    auto piece = PutInSlot(1);
    piece->Provider = &GlobalProvider::Provider();
    piece->AddEffect(wait);

    wait->Apply();
    Step(0.05);
    EXPECT_EQ(applied, 1) << "a belt on screen does not hold the effect back";

    BeltView().Hide();
    wait->Apply();
    wait->Apply();
    Run(1.0, 0.05);
    EXPECT_EQ(applied, 1) << "held back while the belt is away";
    BeltView().Show();
    Run(0.2, 0.05);
    ASSERT_TRUE(BeltView().IsHidden());
    EXPECT_EQ(applied, 1) << "held back while the belt slides in";
    Run(0.2, 0.05);
    ASSERT_FALSE(BeltView().IsHidden());
    EXPECT_EQ(applied, 3) << "both waits end together";

    TheBelt().SetTileAt(1, nullptr);
    BeltView().Hide();
    wait->Apply();
    BeltView().Show();
    Run(0.5, 0.05);
    EXPECT_EQ(applied, 3) << "a tile that left the belt waits for nothing";
}

TEST(BeltTapSoundTest, TheSoundFollowsTheTileAndTheToggle)
{
    auto potion = flow::BuildItem("Potion", ItemType::Potion, 0);
    auto armour = flow::BuildItem("Armour", ItemType::Armor, 0);
    auto custom = flow::BuildItem("Horn", ItemType::Other, 0);
    custom->CustomEquipSound = Sounds::EQUIP_SKELETON;
    auto minion = std::make_shared<Minion>();
    // The companion's swap is equipped in silence, also once its belt has been saved and read.
    auto swap = Catalogue::Get().TileById("SwapHeroes", &GlobalProvider::Provider());
    ASSERT_NE(swap, nullptr);
    auto readSwap = TileExt::Clone(swap.get());
    auto readArmour = TileExt::Clone(armour.get());
    auto readCustom = TileExt::Clone(custom.get());
    const struct
    {
        const char* name;
        const Tile* tile;
        bool selecting;
        std::string sound;
    } cases[] = {
        {"potion on", potion.get(), true, Sounds::EQUIP_POTION},
        {"potion off", potion.get(), false, Sounds::COMBAT_UNEQUIP_ITEM},
        {"armour on", armour.get(), true, Sounds::COMBAT_EQUIP_ITEM},
        {"custom on", custom.get(), true, Sounds::EQUIP_SKELETON},
        {"custom off", custom.get(), false, Sounds::COMBAT_UNEQUIP_ITEM},
        {"minion on", minion.get(), true, ""},
        {"minion off", minion.get(), false, ""},
        {"swap on", swap.get(), true, ""},
        {"swap off", swap.get(), false, Sounds::COMBAT_UNEQUIP_ITEM},
        {"read swap on", readSwap.get(), true, ""},
        {"read armour on", readArmour.get(), true, Sounds::COMBAT_EQUIP_ITEM},
        {"read custom on", readCustom.get(), true, Sounds::EQUIP_SKELETON},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(BeltItemTapListener::EquipSound(*c.tile, c.selecting), c.sound) << c.name;
    }
}

TEST_F(BeltViewTest, ATapOnABusyTimelineSoundsTheToggleAskedFor)
{
    const auto item = PutInSlot(1);
    DungeonViews::CreateTileView(*item);
    engine::SceneObject* view = ViewOf(*item);
    auto& tap = view->AddComponent<BeltItemTapListener>();
    SoundProbe probe({Sounds::COMBAT_EQUIP_ITEM, Sounds::COMBAT_UNEQUIP_ITEM});
    // Something else holds "main": the selection waits behind it.
    Timeline::Instance().QueueAction(std::make_shared<WaitTask>(5.0f));
    tap.Tap();
    EXPECT_FALSE(TheBelt().IsTileSelected(item.get()));
    EXPECT_TRUE(probe.Sounded(Sounds::COMBAT_EQUIP_ITEM));
    EXPECT_FALSE(probe.Sounded(Sounds::COMBAT_UNEQUIP_ITEM));
    Settle();
    EXPECT_TRUE(TheBelt().IsTileSelected(item.get()));
}

TEST_F(BeltViewTest, ATapOnAnIdleTimelineSoundsTheOutcome)
{
    const auto item = PutInSlot(2);
    DungeonViews::CreateTileView(*item);
    auto& tap = ViewOf(*item)->AddComponent<BeltItemTapListener>();
    {
        SoundProbe probe({Sounds::COMBAT_EQUIP_ITEM, Sounds::COMBAT_UNEQUIP_ITEM});
        tap.Tap();
        EXPECT_TRUE(TheBelt().IsTileSelected(item.get()));
        EXPECT_TRUE(probe.Sounded(Sounds::COMBAT_EQUIP_ITEM));
    }
    Settle();
    world.Pause();
    SoundProbe probe({Sounds::COMBAT_EQUIP_ITEM, Sounds::COMBAT_UNEQUIP_ITEM});
    tap.Tap();
    EXPECT_FALSE(TheBelt().IsTileSelected(item.get()));
    EXPECT_TRUE(probe.Sounded(Sounds::COMBAT_UNEQUIP_ITEM));
    EXPECT_FALSE(probe.Sounded(Sounds::COMBAT_EQUIP_ITEM));
}

} // namespace
} // namespace game::testing

namespace game::testing
{
namespace
{

TEST_F(BeltViewTest, ACompanionsBeltShowsItsTilesAndTakesTheKeysOnlyWhileInUse)
{
    auto companion = std::make_shared<Companion>();
    Belt& own = companion->OwnBelt();
    auto piece = flow::BuildItem("Fang", ItemType::Armor, 0);
    piece->Id = "Fang";
    _kept = {companion, piece};
    own.SetTileAt(1, piece);

    View* shown = BeltPresenter::Get().ShowCompanionBelt(*companion, own);
    auto* pet = dynamic_cast<PetBeltView*>(shown);
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(own.View(), pet);
    ASSERT_NE(piece->GetView(), nullptr);
    EXPECT_EQ(piece->GetView()->Object().Parent(), pet->BeltSlot(1));
    EXPECT_EQ(pet->Object().Parent(), DungeonViews::AboveDungeon()) << "it goes on top";
    Run(0.5, 0.05);

    // The hero's belt is in use: the companion's belt ignores the keys.
    ReleaseKeys({KeyCode::Alpha2});
    EXPECT_FALSE(own.IsTileSelected(piece.get()));

    BeltManager::Instance().SetCurrentBelt(&own);
    ReleaseKeys({KeyCode::Alpha2});
    EXPECT_TRUE(own.IsTileSelected(piece.get()));

    // Shown again for the same belt, the view is reused; its slide away ends with it off.
    EXPECT_EQ(BeltPresenter::Get().ShowCompanionBelt(*companion, own), pet);
    pet->Hide();
    Run(0.5, 0.05);
    EXPECT_FALSE(pet->Object().IsActiveSelf());
    BeltManager::Instance().SetCurrentBelt(Dungeon().Belt.get());
}

} // namespace
} // namespace game::testing
