#include "content/HeroFactory.h"

#include "audio/Sounds.h"
#include "content/TileFactory.h"
#include "core/GlobalProvider.h"
#include "core/Stat.h"
#include "model/Hero.h"
#include "model/Trait.h"
#include "tests/support/RunFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

struct HeroCase
{
    const char* name;
    HeroClass heroClass;
    std::unique_ptr<Hero> (*build)();
    const char* heroName;
    const char* cardPrefab;
    const char* bubblePrefab;
    const char* portrait;
    std::string selectedVo;
    std::string attackSfx;
    std::string deathVo;
    AttackType attackType;
    const char* startingPerk;
};

std::vector<HeroCase> HeroCases()
{
    return {
        {"Warrior", HeroClass::warrior, &HeroFactory::Warrior, "Vaziv", "vaziv-card-prefab",
         "vaziv-bubble-prefab", "vaziv_portrait", "event:/vo/en/velkin/menu/select_vaziv",
         Sounds::VAZIV_SFX_ATK_BASIC, Sounds::VAZIV_VO_DEATH, AttackType::Sharp, "Sturdy"},
        {"Rogue", HeroClass::rogue, &HeroFactory::Rogue, "Zavivira", "vavivovi-card-prefab",
         "vavivovi-bubble-prefab", "vavivovi_portrait", "event:/vo/en/velkin/menu/select_vavivovi",
         Sounds::VAVIVOVI_SFX_ATK_BASIC, Sounds::VAVIVOVI_VO_DEATH, AttackType::Sharp, "Riffraff"},
        {"Priest", HeroClass::priest, &HeroFactory::Priest, "Ridu", "vadi-card-prefab",
         "vadi-bubble-prefab", "vadi_potrait", "event:/vo/en/velkin/menu/select_vadi",
         Sounds::VADI_SFX_ATK_BASIC, Sounds::VADI_VO_DEATH, AttackType::Blunt, "Priestess"},
        {"Mage", HeroClass::mage, &HeroFactory::Mage, "Revaderiv", "revaderiv-card-prefab",
         "revaderiv-bubble-prefab", "revaderiv_portrait",
         "event:/vo/en/velkin/menu/select_revaderiv", Sounds::REVADERIV_SFX_ATK_BASIC,
         Sounds::REVADERIV_VO_DEATH, AttackType::Blunt, "Arcanist"},
        {"Necromancer", HeroClass::necromancer, &HeroFactory::Necromancer, "Devevad",
         "devevad-card-prefab", "devevad-bubble-prefab", "devevad_portrait",
         "event:/vo/en/velkin/menu/select_devevad", Sounds::DEVEVAD_SFX_ATK_BASIC,
         Sounds::DEVEVAD_VO_DEATH, AttackType::Blunt, "Necrodude"},
        {"Hunter", HeroClass::hunter, &HeroFactory::Hunter, "Yorwen", "yorwen-card-prefab",
         "yorwen-bubble-prefab", "yorwen_portrait", "event:/vo/en/velkin/menu/select_yorwen",
         Sounds::YORWEN_SFX_ATK_BASIC, Sounds::YORWEN_VO_DEATH, AttackType::Sharp, "Ranger"},
    };
}

bool CatalogueHasPerk(const std::string& id)
{
    const auto ids = TileFactory::PerkIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

class HeroFactoryTest : public RunFixture
{
};

TEST_F(HeroFactoryTest, EveryHeroIsBuiltWithTheValuesOfItsRow)
{
    for (const HeroCase& c : HeroCases())
    {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<Hero>> heroes;
        heroes.push_back(c.build());
        heroes.push_back(HeroFactory::CreateHero(c.heroClass));
        for (const auto& hero : heroes)
        {
            ASSERT_NE(hero, nullptr);
            EXPECT_EQ(hero->HeroClass, c.heroClass);
            EXPECT_EQ(hero->Name, c.heroName);
            EXPECT_EQ(hero->HeroCardTemplatePath, c.cardPrefab);
            EXPECT_EQ(hero->HeroBubbleTemplatePath, c.bubblePrefab);
            EXPECT_EQ(hero->PortraitSprite, c.portrait);
            EXPECT_EQ(hero->VoHeroSelected, c.selectedVo);
            EXPECT_EQ(hero->AttackSfx, c.attackSfx);
            EXPECT_EQ(hero->DeathVo, c.deathVo);
            EXPECT_FALSE(hero->AttackVo.empty());
            EXPECT_FALSE(hero->HurtVo.empty());
            EXPECT_TRUE(hero->ThreatenVo.empty());
            EXPECT_EQ(hero->AttackTypeForSfx, c.attackType);
            EXPECT_EQ(hero->BodyTypeForSfx, BodyType::Flesh);
            EXPECT_EQ(hero->CurrentHp(), 10);
            EXPECT_EQ(hero->Hp->Max(), 10);
            EXPECT_EQ(hero->Attack->Current(), 2);
            EXPECT_TRUE(hero->SafeBuffList().empty());
            EXPECT_EQ(HeroFactory::StartingPerkId(c.heroClass), c.startingPerk);
            // The starting perk joins once its builder is in the catalogue.
            if (CatalogueHasPerk(c.startingPerk))
            {
                ASSERT_EQ(hero->Perks.size(), 1u);
                EXPECT_EQ(hero->Perks.front()->Id, c.startingPerk);
                // The builder's prototype: the dungeon hero's copy is the one that acts.
                EXPECT_EQ(hero->Perks.front()->Effect, nullptr);
                EXPECT_EQ(hero->Perks.front()->Processor, nullptr);
            }
            else
            {
                EXPECT_TRUE(hero->Perks.empty());
            }
        }
        EXPECT_EQ(c.build()->Provider, nullptr);
        EXPECT_EQ(HeroFactory::CreateHero(c.heroClass)->Provider, &GlobalProvider::Provider());
    }
}

TEST_F(HeroFactoryTest, ClassesWithoutAHeroOfTheirOwnGetTheWarrior)
{
    for (const HeroClass heroClass : {HeroClass::unknown, HeroClass::neutral})
    {
        const auto hero = HeroFactory::CreateHero(heroClass);
        EXPECT_EQ(hero->HeroClass, HeroClass::warrior);
        EXPECT_EQ(hero->Name, "Vaziv");
    }
    EXPECT_EQ(HeroFactory::StartingPerkId(HeroClass::neutral), "Sturdy");
}

TEST_F(HeroFactoryTest, EveryRequestBuildsAHeroOfItsOwn)
{
    const auto first = HeroFactory::CreateHero(HeroClass::mage);
    const auto second = HeroFactory::CreateHero(HeroClass::mage);
    ASSERT_NE(first, second);
    EXPECT_NE(first->Hp.get(), second->Hp.get());
    EXPECT_NE(first->Attack.get(), second->Attack.get());
    first->Hp->SetCurrent(3);
    EXPECT_EQ(second->CurrentHp(), 10);
    if (!first->Perks.empty() && !second->Perks.empty())
    {
        EXPECT_NE(first->Perks.front(), second->Perks.front());
    }
}

TEST_F(HeroFactoryTest, TheRosterIsTheSixHeroesInOrderAndACopy)
{
    const std::vector<HeroClass> expected = {HeroClass::warrior,     HeroClass::rogue,
                                             HeroClass::priest,      HeroClass::mage,
                                             HeroClass::necromancer, HeroClass::hunter};
    auto roster = HeroFactory::AllHeroes();
    EXPECT_EQ(roster, expected);
    roster.clear();
    EXPECT_EQ(HeroFactory::AllHeroes(), expected);
}

} // namespace
} // namespace game::testing
