#include "audio/Sounds.h"
#include "core/assets/loaders/EffectsAssets.h"
#include "core/assets/loaders/HeroAssets.h"
#include "effects/items/forms/TransformIntoQueen.h"
#include "effects/items/forms/TransformIntoVadi.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Hero.h"
#include "model/Trait.h"
#include "tests/boardactions/BoardActionFixture.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

// A perk's or a board tile's effect that writes what it hears of the change of form, with the
// hero's first perk at that moment.
class FormListener final : public Effect
{
public:
    FormListener(std::string name, std::vector<std::string>* journal, const Hero* hero)
        : _name(std::move(name)), _journal(journal), _hero(hero)
    {
    }
    void OnAboutToTransform(Provider* /*context*/, const std::string& formId) override
    {
        Note("about to become " + formId);
    }
    void OnTransformed(Provider* /*context*/, const std::string& formId) override
    {
        Note("became " + formId);
    }

private:
    void Note(const std::string& what) const
    {
        _journal->push_back(_name + " " + what + " holding " + _hero->Perks.front()->Id);
    }

    std::string _name;
    std::vector<std::string>* _journal;
    const Hero* _hero;
};

class TransformationTest : public BoardActionFixture
{
protected:
    void SetUp() override
    {
        BoardActionFixture::SetUp();
        TileFactory::SetPerkBuilderLookup(
            [this](const std::string& id) -> TileFactory::PerkBuilder
            {
                if (id != "Queen" && id != "Priestess")
                {
                    return {};
                }
                return [this, id]
                {
                    auto perk = std::make_shared<Trait>();
                    perk->Id = id;
                    perk->EffectGenerator = [this, id]
                    { return std::make_shared<FormListener>(id, &journal, &TheHero()); };
                    return perk;
                };
            });
        priest = Carry(Make("Spark"), 0);
    }

    void HoldPerks(const std::vector<std::string>& ids)
    {
        TheHero().Perks.clear();
        for (const auto& id : ids)
        {
            TheHero().Perks.push_back(TileFactory::PerkById(id));
        }
    }
    std::string PerkIds() const
    {
        std::string ids;
        for (const auto& perk : CurrentRun::Dungeon()->Hero->Perks)
        {
            ids += (ids.empty() ? "" : " ") + perk->Id;
        }
        return ids;
    }

    std::shared_ptr<Tile> priest;
};

TEST_F(TransformationTest, EachDirectionSwapsTheFormPerkAndTheLooksOnce)
{
    struct Case
    {
        const char* name;
        std::shared_ptr<Effect> change;
        std::vector<std::string> perksBefore;
        std::string perksAfter;
        std::string sound;
        std::string card;
        std::string bubble;
        std::string effectsAsset;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases{
        {"into the shadow form",
         std::make_shared<TransformIntoQueen>(),
         {"Priestess", "Priestess"},
         "Queen Priestess",
         Sounds::BECOME_QUEEN,
         HeroAssets::ShadowVadiTemplate,
         HeroAssets::ShadowVadiBubbleTemplate,
         EffectsAssets::VadiTransform,
         {"Priestess about to become Queen holding Priestess",
          "Priestess about to become Queen holding Priestess", "Queen became Queen holding Queen",
          "Priestess became Queen holding Queen"}},
        {"back into the light form",
         std::make_shared<TransformIntoVadi>(),
         {"Queen"},
         "Priestess",
         Sounds::BECOME_CHOSEN,
         HeroAssets::VADI_SPRITE_TEMPLATE,
         HeroAssets::VADI_BUBBLE,
         EffectsAssets::VadiTransformChosen,
         {"Queen about to become Priestess holding Queen",
          "Priestess became Priestess holding Priestess"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        HoldPerks(c.perksBefore);
        journal.clear();
        views.sounds.clear();
        boardViews.journal.clear();
        priest->AddEffect(c.change);

        c.change->Apply();
        c.change->Apply();

        EXPECT_EQ(PerkIds(), c.perksAfter) << "only the first form perk is swapped, once";
        EXPECT_EQ(views.CountSound(c.sound), 1);
        EXPECT_EQ(TheHero().HeroCardTemplatePath, c.card);
        EXPECT_EQ(TheHero().HeroBubbleTemplatePath, c.bubble);
        EXPECT_EQ(boardViews.journal, (std::vector<std::string>{"hush", "form " + c.effectsAsset}));
        EXPECT_EQ(journal, c.heard);
        priest->RemoveEffect(c.change.get());
    }
}

TEST_F(TransformationTest, BoardTilesHearTheNewFormAfterThePerkIsBack)
{
    HoldPerks({"Queen"});
    auto watcher = PlaceNew("Potion", 7);
    watcher->AddEffect(std::make_shared<FormListener>("board", &journal, &TheHero()));
    auto change = std::make_shared<TransformIntoVadi>();
    priest->AddEffect(change);
    journal.clear();
    change->Apply();
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.back(), "board became Priestess holding Priestess");
}

TEST_F(TransformationTest, TakingTheTileHushesTheNarratorOnlyForItself)
{
    auto change = std::make_shared<TransformIntoQueen>();
    priest->AddEffect(change);
    auto other = Make("Potion");
    change->OnBeforeAcquired(&RunProvider(), other.get());
    EXPECT_TRUE(boardViews.journal.empty());
    change->OnBeforeAcquired(&RunProvider(), priest.get());
    EXPECT_EQ(boardViews.journal, std::vector<std::string>{"hush"});
}

} // namespace
} // namespace game::testing
