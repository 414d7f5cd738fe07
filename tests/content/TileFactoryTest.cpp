#include "content/TileFactory.h"

#include "audio/Sounds.h"
#include "content/CatalogueOrder.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "engine/Event.h"
#include "engine/Log.h"
#include "model/Ability.h"
#include "model/Effect.h"
#include "model/Item.h"
#include "model/Monster.h"
#include "model/PrimaryAttributeType.h"
#include "model/Trait.h"
#include "model/buffs/StealthBuff.h"
#include "rules/Numbers.h"
#include "rules/TileUtil.h"
#include "tests/content/ActionTestSupport.h"
#include "tests/content/RecordingViews.h"
#include "tests/support/RunFixture.h"
#include "text/Colors.h"
#include "text/strings/Errors.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// Collects the error lines logged while it lives.
class ErrorLog
{
public:
    ErrorLog()
        : _token(engine::Log::Received().Subscribe(
              [this](engine::LogLevel level, const std::string& line)
              {
                  if (level == engine::LogLevel::Error)
                  {
                      lines.push_back(line);
                  }
              }))
    {
    }
    ~ErrorLog() { engine::Log::Received().Unsubscribe(_token); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    bool Contains(const std::string& line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    std::vector<std::string> lines;

private:
    engine::EventToken _token;
};

// 36 characters: lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12, joined by hyphens.
bool IsGuidText(const std::string& text)
{
    if (text.size() != 36)
    {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        const bool isHyphenPlace = i == 8 || i == 13 || i == 18 || i == 23;
        const bool isHex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (isHyphenPlace ? c != '-' : !isHex)
        {
            return false;
        }
    }
    return true;
}

class TileFactoryTest : public RunFixture
{
};

TEST_F(TileFactoryTest, EveryLookupBuildsAFreshIndependentTile)
{
    const auto first = TileFactory::TileById("WishHealth", &RunProvider());
    const auto second = TileFactory::TileById("WishHealth", &RunProvider());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first->Guid, second->Guid);
    EXPECT_TRUE(IsGuidText(first->Guid)) << first->Guid;
    EXPECT_EQ(first->Provider, &RunProvider());
    ASSERT_EQ(first->EffectsReadOnly().size(), second->EffectsReadOnly().size());
    for (std::size_t i = 0; i < first->EffectsReadOnly().size(); ++i)
    {
        EXPECT_NE(first->EffectsReadOnly()[i], second->EffectsReadOnly()[i]);
        EXPECT_EQ(first->EffectsReadOnly()[i]->GetTile(), first.get());
    }
    first->AsAbility()->Durability->Update(-1);
    first->Name = "changed";
    EXPECT_NE(second->Name, "changed");
}

TEST_F(TileFactoryTest, NamesThatAreNoBuilderAreLoggedAndYieldNothing)
{
    for (const std::string id :
         {"wishhealth", "WISHHEALTH", "AllTiles", "TileById", "NoSuchTile", ""})
    {
        SCOPED_TRACE(id);
        ErrorLog log;
        EXPECT_EQ(TileFactory::TileById(id, &RunProvider()), nullptr);
        EXPECT_TRUE(log.Contains(std::string(TileFactory::UNKNOWN_TILE_MESSAGE) + id));
    }
}

TEST_F(TileFactoryTest, ABuilderThatYieldsNoTileIsLoggedAsNullData)
{
    TileFactory::SetBuilderLookup(
        [](const std::string& id) -> TileFactory::Builder
        {
            if (id == "Queen")
            {
                return [] { return std::shared_ptr<Tile>(); };
            }
            return {};
        });
    ErrorLog log;
    EXPECT_EQ(TileFactory::TileById("Queen", &RunProvider()), nullptr);
    EXPECT_TRUE(log.Contains(std::string(TileFactory::NULL_DATA_MESSAGE) + "Queen"));
}

TEST_F(TileFactoryTest, BuildersCalledDirectlyCarryTheirOwnIdAndNoGuidOrProvider)
{
    const auto& all = TileFactory::AllTiles();
    const std::vector<std::string> ids = TileFactory::TileIds();
    ASSERT_EQ(all.size(), ids.size());
    for (std::size_t i = 0; i < all.size(); ++i)
    {
        SCOPED_TRACE(ids[i]);
        ASSERT_NE(all[i], nullptr);
        EXPECT_EQ(all[i]->Id, ids[i]);
        EXPECT_TRUE(all[i]->Guid.empty());
        EXPECT_EQ(all[i]->Provider, nullptr);
        const auto looked = TileFactory::TileById(ids[i], &RunProvider());
        ASSERT_NE(looked, nullptr);
        EXPECT_EQ(looked->Id, ids[i]);
    }
}

TEST_F(TileFactoryTest, EnumerationIsCachedAndFollowsTheCatalogueOrder)
{
    const auto& first = TileFactory::AllTiles();
    EXPECT_EQ(&first, &TileFactory::AllTiles());
    EXPECT_EQ(first.front(), TileFactory::AllTiles().front());

    // Every builder has its place in the fixed order, and the enumeration walks that order.
    const auto order = CatalogueOrder::Tiles();
    std::size_t previous = 0;
    for (const std::string& id : TileFactory::TileIds())
    {
        SCOPED_TRACE(id);
        const auto at = std::find(order.begin(), order.end(), id);
        ASSERT_NE(at, order.end());
        const auto position = static_cast<std::size_t>(at - order.begin());
        EXPECT_GE(position, previous);
        previous = position;
    }
}

TEST_F(TileFactoryTest, TheCatalogueOrderListsEachIdOnce)
{
    struct Case
    {
        const char* name;
        std::span<const std::string_view> order;
        std::size_t size;
        std::string_view first;
        std::string_view last;
    };
    for (const Case& c :
         {Case{"tiles", CatalogueOrder::Tiles(), 420, "ThickHide", "MinionAncientSkeleton"},
          Case{"perks", CatalogueOrder::Perks(), 67, "Queen", "Crusader"}})
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.order.size(), c.size);
        EXPECT_EQ(c.order.front(), c.first);
        EXPECT_EQ(c.order.back(), c.last);
        EXPECT_EQ(std::set<std::string_view>(c.order.begin(), c.order.end()).size(), c.size);
    }
}

TEST_F(TileFactoryTest, PerkMockTilesShowThePerkAndStayOutOfTheEncyclopedia)
{
    TileFactory::SetPerkBuilderLookup(
        [](const std::string& id) -> TileFactory::PerkBuilder
        {
            if (id != "Queen")
            {
                return {};
            }
            return []
            {
                auto perk = std::make_shared<Trait>();
                perk->Name = "Queen";
                perk->Description = "Rules the shadows";
                return perk;
            };
        });
    const auto tile = TileFactory::TileById("PerkQueen", &RunProvider());
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->Id, "PerkQueen");
    EXPECT_EQ(tile->Name, "Queen");
    EXPECT_EQ(tile->Description, "Rules the shadows");
    EXPECT_TRUE(tile->IsOmittedFromEncyclopedia);
    EXPECT_TRUE(tile->EffectsReadOnly().empty());

    ErrorLog log;
    const auto unknown = TileFactory::PerkMockTile("NoSuchPerk");
    EXPECT_EQ(unknown->Id, "NoSuchPerk");
    EXPECT_TRUE(unknown->Name.empty());
    EXPECT_TRUE(unknown->IsOmittedFromEncyclopedia);
    EXPECT_TRUE(log.Contains(std::string(TileFactory::UNKNOWN_TILE_MESSAGE) + "NoSuchPerk"));
}

TEST_F(TileFactoryTest, AnUnknownPerkIsLoggedAndYieldsNothing)
{
    ErrorLog log;
    EXPECT_EQ(TileFactory::PerkById("NoSuchPerk"), nullptr);
    EXPECT_TRUE(log.Contains(std::string(TileFactory::UNKNOWN_TILE_MESSAGE) + "NoSuchPerk"));
}

class WishTest : public RunFixture
{
protected:
    RecordingViews views;
};

TEST_F(WishTest, WishesAreFreeInstantAbilitiesOutOfTheEncyclopedia)
{
    struct Case
    {
        const char* id;
        const char* name;
        const char* description;
        const char* printed;
    };
    for (const Case& c :
         {Case{"WishHealth", "Wish for Health", "Restore 3 #heart", "3"},
          Case{"WishGold", "Wish for Fortune", "Gain 1 #coin", "1"},
          Case{"WishStrength", "Wish for Strength",
               "Restore 1 durability to a random item (besides #card(WishingLamp))", ""}})
    {
        SCOPED_TRACE(c.id);
        const auto tile = TileFactory::TileById(c.id, &RunProvider());
        ASSERT_NE(tile, nullptr);
        const Ability* ability = tile->AsAbility();
        ASSERT_NE(ability, nullptr);
        EXPECT_EQ(ability->Cost, 0);
        EXPECT_TRUE(ability->SkipInventory);
        EXPECT_TRUE(ability->IsOmittedFromEncyclopedia);
        EXPECT_EQ(ability->Name, c.name);
        EXPECT_EQ(ability->Description, c.description);
        EXPECT_TRUE(ability->Flavor.empty());
        std::string printed;
        for (const auto& effect : ability->EffectsReadOnly())
        {
            const std::string text = effect->PrimaryAttributeString();
            printed = text.empty() ? printed : text;
        }
        EXPECT_EQ(printed, c.printed);
    }
}

TEST_F(WishTest, TakingAWishDoesItsWork)
{
    TheHero().Hp->Set(10);
    Dungeon().Gold = 4;

    TileUtil::AcquireInstantTile(TileFactory::TileById("WishHealth", &RunProvider()));
    EXPECT_EQ(TheHero().Hp->Current(), 13);
    EXPECT_EQ(views.CountSound(Sounds::COMBAT_HEAL), 1);

    TileUtil::AcquireInstantTile(TileFactory::TileById("WishGold", &RunProvider()));
    EXPECT_EQ(Dungeon().Gold, 5);
    EXPECT_EQ(views.CountSound(Sounds::COIN_SPEND), 1);
}

TEST_F(WishTest, WishForStrengthMendsADamagedItemButNeverTheLamp)
{
    auto lamp = Carry(MakeTile<Item>("WishingLamp"), 0);
    lamp->Durability = std::make_unique<Stat>(1, 3);
    auto whole = Carry(MakeTile<Item>("Sword"), 1);
    whole->Durability = std::make_unique<Stat>(2);

    TileUtil::AcquireInstantTile(TileFactory::TileById("WishStrength", &RunProvider()));
    EXPECT_EQ(lamp->Durability->Current(), 1);
    EXPECT_EQ(whole->Durability->Current(), 2);
    EXPECT_EQ(views.CountSound(Sounds::TINKER), 0);

    auto worn = Carry(MakeTile<Item>("Shield"), 2);
    worn->Durability = std::make_unique<Stat>(1, 4);
    TileUtil::AcquireInstantTile(TileFactory::TileById("WishStrength", &RunProvider()));
    EXPECT_EQ(worn->Durability->Current(), 2);
    EXPECT_EQ(lamp->Durability->Current(), 1);
    EXPECT_EQ(views.CountSound(Sounds::TINKER), 1);
}

// The printed number of an ability: the last non-empty text among its effects.
std::string PrintedNumber(const Tile& tile)
{
    std::string printed;
    for (const auto& effect : tile.EffectsReadOnly())
    {
        const std::string text = effect->PrimaryAttributeString();
        printed = text.empty() ? printed : text;
    }
    return printed;
}

// The companion's pet abilities are what its level-up drafts offer: without their rows a draft
// offers nothing at all.
TEST_F(TileFactoryTest, TheCompanionsPetAbilitiesAreNeverSoldAndStayInItsBelt)
{
    using Tint = Colors::Ability::BackgroundTint;
    struct Case
    {
        const char* id;
        const char* name;
        const char* description;
        PrimaryAttributeType attribute;
        engine::Color tint;
        const char* printed;
    };
    const Case cases[] = {
        {"ThickHide", "Thick Hide", "Gain 3 #block. Recharge after 4 rounds in battle",
         PrimaryAttributeType::Armor, Tint::BlockPurple, "3"},
        {"ShakeItOff", "Shake it Off",
         "Restore 8 #heart to yourself. Recharge after 8 rounds in battle",
         PrimaryAttributeType::Heal, Tint::HolyPink, "8"},
        {"Rush", "Rush",
         "Deal 4 damage to target enemy and #push them. Recharge after 8 rounds in battle. "
         "Can't be used in battle",
         PrimaryAttributeType::Attack, Tint::CoolGray, "4"},
        {"Swipe", "Swipe",
         "In battle, #stun opponent and apply #bleed 2. Recharge after 10 rounds in battle",
         PrimaryAttributeType::Bleed, Tint::ExecuteRed, "2"},
        {"Crush", "Crush",
         "Increase the damage of your next #attack-icon by 3. Recharge after 6 rounds in battle",
         PrimaryAttributeType::Attack, Tint::AttackYellow, "3"},
        {"Trample", "Trample",
         "Deal 3 damage to enemies in the bottom row. Recharge after 10 rounds in battle",
         PrimaryAttributeType::Attack, Tint::AttackYellow, "3"},
        {"Pounce", "Pounce",
         "The damage of your next #attack-icon is increased by 3 and has #blitz. Recharge after "
         "3 rounds in battle",
         PrimaryAttributeType::Attack, Tint::CoolGray, "3"},
        {"MinionTaunt", "Taunt", "Gain 8 #block. Recharge after 6 rounds in battle",
         PrimaryAttributeType::Armor, Tint::BlockPurple, "8"},
        {"Quickness", "Quickness",
         "Recharge all #companion abilities. Recharge after 10 rounds in battle",
         PrimaryAttributeType::None, Tint::RichBlue, ""},
        {"Roar", "Roar", "#Stun your opponent. Recharge after 8 rounds in battle",
         PrimaryAttributeType::None, Tint::BlockPurple, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        const auto tile = TileFactory::TileById(c.id, &RunProvider());
        ASSERT_NE(tile, nullptr);
        const Ability* ability = tile->AsAbility();
        ASSERT_NE(ability, nullptr);
        EXPECT_EQ(ability->Cost, -1);
        ASSERT_NE(ability->Durability, nullptr);
        EXPECT_EQ(ability->Durability->Max(), Numbers::INFINITE);
        EXPECT_TRUE(ability->CanMinionUse);
        EXPECT_TRUE(ability->IsOmittedFromEncyclopedia);
        EXPECT_FALSE(ability->IsPassive);
        EXPECT_EQ(ability->Name, c.name);
        EXPECT_EQ(ability->Description, c.description);
        EXPECT_EQ(ability->PrimaryAttribute, c.attribute);
        EXPECT_EQ(ability->BackgroundTint, c.tint);
        EXPECT_EQ(PrintedNumber(*tile), c.printed);
        EXPECT_EQ(tile->RechargeCount(), 0) << "a fresh pet ability is ready to use";
    }
}

TEST_F(TileFactoryTest, TheCompanionItsSwitchBackAndItsFoodCannotBeReplaced)
{
    struct Case
    {
        const char* id;
        bool isReplaceable;
        bool isPassive;
    };
    for (const Case& c :
         {Case{"VidoMinion", false, false}, Case{"SwapHeroes", false, false},
          Case{"PetFood", false, false}, Case{"Tier1CompanionAbility", true, true},
          Case{"Tier2CompanionAbility", true, true}, Case{"Tier3CompanionAbility", true, true}})
    {
        SCOPED_TRACE(c.id);
        const auto tile = TileFactory::TileById(c.id, &RunProvider());
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->IsReplaceable, c.isReplaceable);
        EXPECT_EQ(tile->IsPassive, c.isPassive);
        EXPECT_TRUE(tile->IsOmittedFromEncyclopedia);
    }
    const auto food = TileFactory::TileById("PetFood", &RunProvider());
    const Item* item = food->AsItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Cost, -99);
    EXPECT_TRUE(item->HideGoldCost);
    EXPECT_EQ(item->Durability->Max(), 1);
    Dungeon().Gold = 7;
    EXPECT_EQ(food->GetDescription(),
              "Pay 4 #coin to revive your #companion and restore their #heart to full (7 #coin "
              "remaining)");
}

TEST_F(TileFactoryTest, TrampleNeedsAMonsterInTheBottomRowEvenAHiddenOne)
{
    const auto trample = Carry(TileFactory::TileById("Trample", &RunProvider()), 0);
    Place(MonsterWithHp("Rat", 5), 1);
    EXPECT_FALSE(trample->CanTileActivate());
    EXPECT_EQ(trample->GetCantActivateReason(trample.get()),
              StringResource::Errors::NO_VALID_TARGETS);

    const auto hidden = Place(MonsterWithHp("Bat", 5), 7);
    hidden->ApplyBuff(std::make_shared<StealthBuff>());
    EXPECT_TRUE(trample->CanTileActivate());
}

} // namespace
} // namespace game::testing
