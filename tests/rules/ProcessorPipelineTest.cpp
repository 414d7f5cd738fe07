#include "rules/ProcessorPipeline.h"

#include "core/Stat.h"
#include "engine/Log.h"
#include "model/Hero.h"
#include "model/Processor.h"
#include "tests/support/RunFixture.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A processor that writes the events it hears to a journal and may act on one.
class JournalProcessor : public Processor
{
public:
    JournalProcessor(std::string name, std::vector<std::string>& journal)
        : _name(std::move(name)), _journal(journal)
    {
    }

    void OnPostGravity() override { Hear("gravity"); }
    void OnPlayerTakeDamage(Hero*) override { Hear("damage"); }
    void OnTileRemovedFromBoard() override { Hear("removed"); }
    void OnEnterCombat() override { Hear("combat"); }
    void OnMonsterDefeated(Monster*, float percentHealthRemaining) override
    {
        Hear("death at " + std::to_string(percentHealthRemaining).substr(0, 3));
    }
    int AdjustPoisonDamage(int poisonDamage) override { return poisonDamage * 2; }
    int AdjustWeaponDamage(int damage) override { return damage + 1; }

    std::function<void()> onEvent;

private:
    void Hear(const std::string& event)
    {
        _journal.push_back(_name + " " + event);
        if (onEvent)
        {
            onEvent();
        }
    }

    std::string _name;
    std::vector<std::string>& _journal;
};

class OtherProcessor final : public JournalProcessor
{
public:
    using JournalProcessor::JournalProcessor;
    int AdjustPoisonDamage(int poisonDamage) override { return poisonDamage + 3; }
};

class ThirdProcessor final : public JournalProcessor
{
public:
    using JournalProcessor::JournalProcessor;
};

class ProcessorPipelineTest : public RunFixture
{
protected:
    void SetUp() override
    {
        RunFixture::SetUp();
        engine::Log::SetConsoleEnabled(false);
        _token = engine::Log::Received().Subscribe([this](engine::LogLevel, const std::string& text)
                                                   { logged.push_back(text); });
    }
    void TearDown() override
    {
        engine::Log::Received().Unsubscribe(_token);
        engine::Log::SetConsoleEnabled(true);
        RunFixture::TearDown();
    }

    ProcessorPipeline& Pipeline() { return ProcessorPipeline::Instance(); }
    template <class T> std::shared_ptr<T> Add(const std::string& name)
    {
        auto processor = std::make_shared<T>(name, journal);
        Pipeline().AddProcessor(processor);
        return processor;
    }

    std::vector<std::string> logged;

private:
    engine::EventToken _token;
};

TEST_F(ProcessorPipelineTest, HoldsOneProcessorPerClassAndCallsThemInRegistrationOrder)
{
    Add<OtherProcessor>("other");
    Add<JournalProcessor>("journal");
    Add<JournalProcessor>("second journal");
    Pipeline().AddProcessor(nullptr);
    Pipeline().AddProcessor(std::make_shared<Processor>());
    Pipeline().AddProcessor(std::make_shared<Processor>());

    Pipeline().OnPostGravity();
    Pipeline().OnPlayerTakeDamage();
    EXPECT_THAT(journal,
                ElementsAre("other gravity", "journal gravity", "other damage", "journal damage"));
    EXPECT_EQ(Pipeline().ProcessorCount(), 3);
    EXPECT_THAT(logged,
                ElementsAre("Shouldn't add a processor of type JournalProcessor when we "
                            "already have one registered",
                            "Shouldn't add a processor of type Processor when we already have one "
                            "registered"));
}

TEST_F(ProcessorPipelineTest, AnEmptyPipelineChangesNothing)
{
    Add<JournalProcessor>("journal");
    Pipeline().Clear();
    Pipeline().OnTileRemovedFromBoard();
    Pipeline().OnMonsterDeath(nullptr);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(Pipeline().AdjustPoisonDamage(4), 4);
    EXPECT_EQ(Pipeline().AdjustWeaponDamage(4), 4);
}

TEST_F(ProcessorPipelineTest, AdjustersPassTheValueOnInRegistrationOrder)
{
    Add<JournalProcessor>("doubles");
    Add<OtherProcessor>("adds three");
    EXPECT_EQ(Pipeline().AdjustPoisonDamage(4), 4 * 2 + 3);
    EXPECT_EQ(Pipeline().AdjustWeaponDamage(4), 6);
}

TEST_F(ProcessorPipelineTest, AProcessorThatRemovesItselfLetsTheOthersHearTheEventAndHearsNoMore)
{
    auto ending = Add<JournalProcessor>("end");
    ending->onEvent = [this, self = ending.get()] { Pipeline().RemoveProcessor(self); };
    Add<OtherProcessor>("after");
    Pipeline().OnTileRemovedFromBoard();
    Pipeline().OnTileRemovedFromBoard();
    EXPECT_THAT(journal, ElementsAre("end removed", "after removed", "after removed"));
}

TEST_F(ProcessorPipelineTest, ChangesDuringNestedHandOutsWaitForTheOutermostToEnd)
{
    auto outer = Add<JournalProcessor>("outer");
    bool nested = false;
    outer->onEvent = [this, &nested]
    {
        if (nested)
        {
            return;
        }
        nested = true;
        Pipeline().AddProcessor(std::make_shared<ThirdProcessor>("late", journal));
        Pipeline().OnEnterCombat();
        Pipeline().Clear();
    };
    Add<OtherProcessor>("second");
    Pipeline().OnPostGravity();
    EXPECT_THAT(journal,
                ElementsAre("outer gravity", "outer combat", "second combat", "second gravity"));
    EXPECT_EQ(Pipeline().ProcessorCount(), 0) << "the clearing came after the registration";
}

TEST_F(ProcessorPipelineTest, EveryProcessorHearsTheHeroesHealthAsItWasWhenTheMonsterDied)
{
    TheHero().Hp = std::make_unique<Stat>(3, 10);
    auto healer = Add<JournalProcessor>("first");
    healer->onEvent = [this] { TheHero().Hp->Update(5); };
    Add<OtherProcessor>("second");
    Pipeline().OnMonsterDeath(nullptr);
    EXPECT_THAT(journal, ElementsAre("first death at 0.3", "second death at 0.3"));
}

TEST_F(ProcessorPipelineTest, AFailingProcessorEndsTheHandOutAndTheChangesAskedStillApply)
{
    auto failing = Add<JournalProcessor>("failing");
    failing->onEvent = [this]
    {
        Pipeline().AddProcessor(std::make_shared<ThirdProcessor>("late", journal));
        throw std::runtime_error("broken rule");
    };
    Add<OtherProcessor>("after");
    EXPECT_THROW(Pipeline().OnPostGravity(), std::runtime_error);
    EXPECT_THAT(journal, ElementsAre("failing gravity"));
    EXPECT_EQ(Pipeline().ProcessorCount(), 3);
}

} // namespace
} // namespace game::testing
