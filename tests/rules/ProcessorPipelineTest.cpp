#include "rules/ProcessorPipeline.h"

#include "engine/Log.h"
#include "rules/Processor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using ::testing::ElementsAre;

class JournalProcessor : public Processor
{
public:
    JournalProcessor(std::string name, std::vector<std::string>& journal) : _name(std::move(name)), _journal(journal) {}

    void OnPostGravity() override
    {
        _journal.push_back(_name + " gravity");
        if (onPostGravity)
        {
            onPostGravity();
        }
    }
    void OnPlayerTakeDamage(Hero*) override { _journal.push_back(_name + " damage"); }

    std::function<void()> onPostGravity;

private:
    std::string _name;
    std::vector<std::string>& _journal;
};

class OtherProcessor final : public JournalProcessor
{
public:
    using JournalProcessor::JournalProcessor;
};

class ProcessorPipelineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProcessorPipeline::ClearInstance();
        engine::Log::SetConsoleEnabled(false);
        _token = engine::Log::Received().Subscribe(
            [this](engine::LogLevel, const std::string& text) { logged.push_back(text); });
    }
    void TearDown() override
    {
        engine::Log::Received().Unsubscribe(_token);
        engine::Log::SetConsoleEnabled(true);
        ProcessorPipeline::ClearInstance();
    }

    std::vector<std::string> journal;
    std::vector<std::string> logged;

private:
    engine::EventToken _token;
};

TEST_F(ProcessorPipelineTest, HoldsOneProcessorPerTypeAndCallsThemInRegistrationOrder)
{
    auto& pipeline = ProcessorPipeline::Instance();
    pipeline.AddProcessor(std::make_shared<OtherProcessor>("other", journal));
    pipeline.AddProcessor(std::make_shared<JournalProcessor>("journal", journal));
    pipeline.AddProcessor(std::make_shared<JournalProcessor>("second journal", journal));
    pipeline.AddProcessor(nullptr);
    pipeline.AddProcessor(std::make_shared<Processor>());

    pipeline.OnPostGravity();
    pipeline.OnPlayerTakeDamage();

    EXPECT_THAT(journal, ElementsAre("other gravity", "journal gravity", "other damage", "journal damage"));
    EXPECT_THAT(logged, ElementsAre("Shouldn't add a processor of type JournalProcessor when we "
                                    "already have one registered"));
}

TEST_F(ProcessorPipelineTest, ARegistrationDuringAFanOutWaitsForTheNextOne)
{
    auto& pipeline = ProcessorPipeline::Instance();
    auto first = std::make_shared<JournalProcessor>("first", journal);
    first->onPostGravity = [&] { pipeline.AddProcessor(std::make_shared<OtherProcessor>("late", journal)); };
    pipeline.AddProcessor(first);

    pipeline.OnPostGravity();
    EXPECT_THAT(journal, ElementsAre("first gravity"));
    first->onPostGravity = nullptr;
    pipeline.OnPostGravity();
    EXPECT_THAT(journal, ElementsAre("first gravity", "first gravity", "late gravity"));
}

} // namespace
} // namespace game
