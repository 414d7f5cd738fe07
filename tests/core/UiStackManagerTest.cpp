#include "core/UiStackManager.h"

#include "core/DebounceHelper.h"
#include "core/StackableUi.h"

#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game
{
namespace
{

using engine::KeyCode;
using ::testing::ElementsAre;

class RecordingScreen final : public StackableUi
{
public:
    RecordingScreen(std::string name, std::vector<std::string>& journal, bool dismissable = true)
        : _name(std::move(name)), _journal(journal), _dismissable(dismissable)
    {
    }

    void OnDismiss() override { _journal.push_back(_name + ".dismiss"); }
    void OnGainFocus() override { _journal.push_back(_name + ".gain"); }
    void OnLoseFocus() override { _journal.push_back(_name + ".lose"); }
    bool IsDismissable() override { return _dismissable; }
    bool PopAutomaticallyOnDismiss() override { return true; }
    engine::SceneObject* GetGameObject() override { return nullptr; }
    void OnKeyPress(KeyCode keyCode) override
    {
        _journal.push_back(_name + ".key." + engine::KeyName(keyCode));
    }

private:
    std::string _name;
    std::vector<std::string>& _journal;
    bool _dismissable;
};

class UiStackManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
        UiStackManager::DismissAll(UiStackManager::TUTORIAL_CHANNEL);
        UiStackManager::Initialize();
        UiStackManager::SetFocusChannel(UiStackManager::MAIN_UI_CHANNEL);
        DebounceHelper::Instance().SetClock(_clock);
        DebounceHelper::Instance().Forget();
        journal.clear();
    }

    void TearDown() override
    {
        DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
        DebounceHelper::Instance().Forget();
        // The screens were locals of the test: forget them first, then drop the listeners.
        UiStackManager::Initialize();
        UiStackManager::DismissAll(UiStackManager::MAIN_UI_CHANNEL);
        UiStackManager::SetFocusChannel(UiStackManager::MAIN_UI_CHANNEL);
    }

    void Advance(int millis) { _clock.Advance(std::chrono::milliseconds(millis)); }

    std::vector<std::string> journal;
    engine::ManualClock _clock;
};

TEST_F(UiStackManagerTest, PushAndPopTellScreensInOrder)
{
    RecordingScreen a("A", journal);
    RecordingScreen b("B", journal);
    UiStackManager::AddPushListener([this](const std::string& channel, StackableUi*)
                                    { journal.push_back("pushed." + channel); });
    UiStackManager::AddPopListener([this](const std::string& channel)
                                   { journal.push_back("popped." + channel); });

    UiStackManager::Push("main", &a);
    journal.clear();
    UiStackManager::Push("main", &b);
    EXPECT_THAT(journal, ElementsAre("pushed.main", "A.lose", "B.gain"));
    EXPECT_EQ(UiStackManager::Peek("main"), &b);
    EXPECT_EQ(UiStackManager::GetDepth("main"), 2);

    journal.clear();
    UiStackManager::Pop("main");
    EXPECT_THAT(journal, ElementsAre("B.lose", "B.dismiss", "popped.main", "A.gain"));
    EXPECT_EQ(UiStackManager::Peek("main"), &a);
}

// A screen taken off by name leaves wherever it sits; the top keeps the focus unless it is the
// one taken off.
TEST_F(UiStackManagerTest, RemoveTakesTheNamedScreenOffWhereverItSits)
{
    struct Case
    {
        const char* removed;
        std::vector<std::string> journal;
        const char* top;
        int depth;
    };
    for (const Case& c :
         {Case{"C", {"C.lose", "C.dismiss", "B.gain"}, "B", 2}, Case{"B", {"B.dismiss"}, "C", 2},
          Case{"A", {"A.dismiss"}, "C", 2}, Case{"none", {}, "C", 3}})
    {
        SCOPED_TRACE(c.removed);
        RecordingScreen a("A", journal);
        RecordingScreen b("B", journal);
        RecordingScreen c2("C", journal);
        RecordingScreen none("none", journal);
        UiStackManager::Push("main", &a);
        UiStackManager::Push("main", &b);
        UiStackManager::Push("main", &c2);
        journal.clear();
        const std::map<std::string, StackableUi*> byName = {
            {"A", &a}, {"B", &b}, {"C", &c2}, {"none", &none}};
        UiStackManager::Remove("main", byName.at(c.removed));
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(UiStackManager::Peek("main"), byName.at(c.top));
        EXPECT_EQ(UiStackManager::GetDepth("main"), c.depth);
        UiStackManager::Initialize();
    }
}

// A screen that goes away while still on stacks (below another, or on two channels) leaves
// them without a word to anyone, so that no later pop or key reaches freed memory.
TEST_F(UiStackManagerTest, AScreenThatGoesAwayLeavesEveryStackItWasOn)
{
    RecordingScreen a("A", journal);
    RecordingScreen c("C", journal);
    auto b = std::make_unique<RecordingScreen>("B", journal);
    UiStackManager::Push("main", &a);
    UiStackManager::Push("main", b.get());
    UiStackManager::Push("main", &c);
    UiStackManager::Push("tutorial", b.get());
    journal.clear();
    b.reset();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(UiStackManager::GetDepth("main"), 2);
    EXPECT_EQ(UiStackManager::GetDepth("tutorial"), 0);
    UiStackManager::Pop("main");
    EXPECT_THAT(journal, ElementsAre("C.lose", "C.dismiss", "A.gain"));
    EXPECT_EQ(UiStackManager::Peek("main"), &a);
}

TEST_F(UiStackManagerTest, UnusedChannelIsEmptyAndPopDoesNothing)
{
    EXPECT_EQ(UiStackManager::GetDepth("never"), 0);
    EXPECT_EQ(UiStackManager::PeekChannelCount("never"), 0);
    EXPECT_EQ(UiStackManager::Peek("never"), nullptr);
    UiStackManager::Pop("never");
    UiStackManager::OnKeyPress(KeyCode::Return);
    EXPECT_TRUE(journal.empty());
}

TEST_F(UiStackManagerTest, KeysGoToTheFocusedChannelWhateverTheCallerNames)
{
    RecordingScreen dialog("Dialog", journal);
    RecordingScreen step("Step", journal);
    UiStackManager::Push("main", &dialog);
    UiStackManager::Push("tutorial", &step);
    UiStackManager::SetFocusChannel("tutorial");
    journal.clear();

    UiStackManager::OnKeyPress(KeyCode::Return, "main");
    EXPECT_THAT(journal, ElementsAre("Step.key.Return"));
}

TEST_F(UiStackManagerTest, RepeatedKeysWithinASecondReachTheScreenOnce)
{
    RecordingScreen dialog("Dialog", journal);
    UiStackManager::Push("main", &dialog);
    journal.clear();

    UiStackManager::OnKeyPress(KeyCode::Return);
    Advance(500);
    UiStackManager::OnKeyPress(KeyCode::Return); // dropped: 0.5 s after the first
    Advance(700);
    UiStackManager::OnKeyPress(KeyCode::Return); // 1.2 s after the first
    UiStackManager::OnKeyPress(KeyCode::Space);  // another key has its own entry
    EXPECT_THAT(journal, ElementsAre("Dialog.key.Return", "Dialog.key.Return", "Dialog.key.Space"));
}

TEST_F(UiStackManagerTest, DismissAllClosesTopFirstAndDropsEveryListener)
{
    RecordingScreen a("A", journal);
    RecordingScreen b("B", journal);
    RecordingScreen c("C", journal);
    UiStackManager::Push("main", &a);
    UiStackManager::Push("main", &b);
    UiStackManager::Push("main", &c);
    int heard = 0;
    UiStackManager::AddPushListener([&](const std::string&, StackableUi*) { ++heard; });
    UiStackManager::AddPopListener([&](const std::string&) { ++heard; });
    journal.clear();

    UiStackManager::DismissAll("main");
    EXPECT_THAT(journal,
                ElementsAre("C.lose", "C.dismiss", "B.lose", "B.dismiss", "A.lose", "A.dismiss"));
    EXPECT_EQ(UiStackManager::GetDepth("main"), 0);

    // The listeners of every channel are gone, not only those of "main".
    UiStackManager::Push("tutorial", &a);
    UiStackManager::Pop("tutorial");
    EXPECT_EQ(heard, 0);
}

TEST_F(UiStackManagerTest, InitializeForgetsScreensWithoutTellingThem)
{
    RecordingScreen a("A", journal);
    UiStackManager::Push("main", &a);
    journal.clear();
    UiStackManager::Initialize();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(UiStackManager::Peek("main"), nullptr);
}

} // namespace
} // namespace game
