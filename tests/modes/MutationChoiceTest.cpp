#include "ui/modes/MutationChoice.h"

#include "model/DailyChallenge.h"
#include "profile/HeroClass.h"
#include "rules/HeroUtil.h"
#include "text/StringResource.h"
#include "text/strings/Errors.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{

using game::DailyChallenge;
using game::HeroClass;
using game::MutationChoice;

struct Offered
{
    std::string name;
    std::vector<HeroClass> heroes;
    bool supportsBossMode = true;
};

const std::vector<HeroClass> ROSTER{HeroClass::warrior, HeroClass::hunter, HeroClass::rogue,
                                    HeroClass::mage};

// The warrior and the hunter are open; the rogue and the mage still locked.
bool IsOpen(HeroClass heroClass)
{
    return heroClass == HeroClass::warrior || heroClass == HeroClass::hunter;
}

std::string LockedToast(HeroClass heroClass)
{
    return IsOpen(heroClass) ? std::string()
                             : "locked hero" + std::to_string(static_cast<int>(heroClass));
}

MutationChoice ChoiceOf(const std::vector<Offered>& offered)
{
    std::vector<std::unique_ptr<DailyChallenge>> mutations;
    for (const Offered& each : offered)
    {
        auto mutation = std::make_unique<DailyChallenge>();
        mutation->Name = each.name;
        mutation->AvailableClasses = each.heroes;
        mutation->SupportsBossMode = each.supportsBossMode;
        mutations.push_back(std::move(mutation));
    }
    return MutationChoice(std::move(mutations), ROSTER, &LockedToast);
}

std::vector<std::string> Names(const MutationChoice& choice)
{
    std::vector<std::string> names;
    for (const auto& mutation : choice.Mutations())
    {
        names.push_back(mutation->Name);
    }
    return names;
}

TEST(MutationChoiceTest, OffersOnlyMutationsAnOpenHeroMayPlaySortedByName)
{
    const std::vector<HeroClass> open{HeroClass::warrior};
    const std::vector<HeroClass> locked{HeroClass::rogue, HeroClass::mage};
    const std::vector<HeroClass> mixed{HeroClass::mage, HeroClass::hunter};
    struct Case
    {
        const char* what;
        std::vector<Offered> offered;
        std::vector<std::string> listed;
        std::string preselected;
    };
    const std::vector<Case> cases{
        {"sorted, the second preselected",
         {{"Pauper", open}, {"Archmage", open}, {"Baron", open}},
         {"Archmage", "Baron", "Pauper"},
         "Baron"},
        {"a mutation only locked heroes may play is left out",
         {{"Sealed Deck", locked}, {"Pauper", mixed}, {"Archmage", open}},
         {"Archmage", "Pauper"},
         "Pauper"},
        {"equal names keep their order",
         {{"B", open}, {"A", open}, {"A", mixed}},
         {"A", "A", "B"},
         "A"},
        {"a list of one preselects its only mutation",
         {{"Pauper", locked}, {"Baron", open}},
         {"Baron"},
         "Baron"},
        {"a mutation with no heroes at all is left out", {{"Empty", {}}}, {}, ""},
    };
    for (const Case& c : cases)
    {
        const MutationChoice choice = ChoiceOf(c.offered);
        EXPECT_EQ(Names(choice), c.listed) << c.what;
        const DailyChallenge* selected = choice.Selected();
        EXPECT_EQ(selected != nullptr ? selected->Name : std::string(), c.preselected) << c.what;
    }
    // The equal names: the second offered "A" (the mixed one) is the second listed.
    const MutationChoice ties = ChoiceOf(cases[2].offered);
    EXPECT_EQ(ties.Mutations()[1]->AvailableClasses, mixed);
}

TEST(MutationChoiceTest, TheHeroFollowsTheMutationAndRefusedHeroesToast)
{
    MutationChoice choice = ChoiceOf({{"A", {HeroClass::warrior, HeroClass::hunter}},
                                      {"B", {HeroClass::hunter, HeroClass::rogue}},
                                      {"C", {HeroClass::warrior, HeroClass::hunter}}});
    // "B" is preselected with its first allowed hero.
    EXPECT_EQ(choice.Hero(), HeroClass::hunter);
    EXPECT_TRUE(choice.IsProhibited(HeroClass::warrior));
    EXPECT_FALSE(choice.IsProhibited(HeroClass::rogue));

    EXPECT_EQ(choice.ClickHero(HeroClass::warrior),
              game::StringResource::Errors::HeroNotAvailableForMutation);
    EXPECT_EQ(choice.Hero(), HeroClass::hunter);
    // The rogue is allowed but locked: the toast says why, and the hero stays.
    EXPECT_TRUE(choice.IsLocked(HeroClass::rogue));
    EXPECT_EQ(choice.ClickHero(HeroClass::rogue), LockedToast(HeroClass::rogue));
    EXPECT_EQ(choice.Hero(), HeroClass::hunter);

    // A mutation that still allows the hero keeps it; one that does not moves to its first.
    choice.SelectMutation(2);
    EXPECT_EQ(choice.Hero(), HeroClass::hunter);
    EXPECT_TRUE(choice.ClickHero(HeroClass::warrior).empty());
    choice.SelectMutation(1);
    EXPECT_EQ(choice.Hero(), HeroClass::hunter);
}

TEST(MutationChoiceTest, OkHandsOnTheMutationOnceWithBossModeOnlyWhereSupported)
{
    struct Case
    {
        bool supports;
        bool switchOn;
        bool bossMode;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{
             {true, true, true, true}, {true, false, false, true}, {false, true, false, false}})
    {
        MutationChoice choice = ChoiceOf({{"Only", {HeroClass::warrior}, c.supports}});
        EXPECT_EQ(choice.IsBossModeShown(), c.shown);
        choice.SetBossMode(c.switchOn);
        const DailyChallenge* first = choice.Continue();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->Name, "Only");
        EXPECT_EQ(first->UseBossMode, c.bossMode);
        EXPECT_EQ(choice.Continue(), nullptr) << "a second OK begins no second run";
    }
    MutationChoice none = ChoiceOf({});
    EXPECT_EQ(none.Selected(), nullptr);
    EXPECT_EQ(none.Continue(), nullptr);
    EXPECT_FALSE(none.IsBossModeShown());
}

TEST(MutationChoiceTest, TheGameOffersItsMutationsWithAnOpenHero)
{
    MutationChoice choice = MutationChoice::FromGame();
    ASSERT_FALSE(choice.Mutations().empty());
    for (const auto& mutation : choice.Mutations())
    {
        EXPECT_FALSE(mutation->Name.empty());
    }
    EXPECT_TRUE(choice.Hero().has_value());
    EXPECT_NE(choice.Continue(), nullptr);
}

} // namespace
