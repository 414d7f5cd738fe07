/*
 * Checks how skeleton JSON is turned into SkeletonData, and how bad input is refused. The good
 * cases read the shared test figure and a skeleton of one bone. The bad ones go through one table,
 * in which each row is a broken document and a piece of the message it must produce. Failures
 * arrive as a SkeletonError whose text names the skeleton, so the tests look at the message and
 * not just at the throw.
 */
#include "engine/skeleton/SkeletonData.h"

#include "tests/skeleton/TestSkeletons.h"

#include <gtest/gtest.h>
#include <string>

namespace engine
{
namespace
{

TEST(SkeletonDataTest, ReadsTheFigureWithDurationsFromItsLastKeys)
{
    const auto data = testing::FigureData();
    EXPECT_EQ(data->Name(), "figure");
    // Parents are stored as indices into the list of bones, so bone 2 hangs from bone 1.
    EXPECT_EQ(data->Bones()[2].parent, 1);
    EXPECT_FLOAT_EQ(data->FindAnimation("wave")->duration, 1.0f);
    EXPECT_FLOAT_EQ(data->FindAnimation("rest")->duration, 0.5f);
    EXPECT_FLOAT_EQ(data->FindAnimation("blink")->duration, 0.4f);
    const Color hand = data->Slots()[1].color;
    // The green part is hex 80, or 128 of 255, which is a little more than a half. The colour has
    // six digits and no alpha, which must read as opaque.
    EXPECT_FLOAT_EQ(hand.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(hand.a, 1.0f);
    // The names come sorted and without repeats, and include the art of skins and attachments that
    // the setup pose does not show.
    EXPECT_EQ(data->SpriteNames(),
              (std::vector<std::string>{"eye-closed", "eye-open", "hand", "torso", "torso-red"}));
    EXPECT_TRUE(testing::FigureAtlas()->Missing(*data).empty());
}

TEST(SkeletonDataTest, SkinWithoutDefaultStillHasAnEmptyDefault)
{
    const auto data = SkeletonData::Parse(R"({"bones": [{"name": "root"}]})", "bare");
    // The JSON gives no name, so the one passed to Parse is used.
    EXPECT_EQ(data->Name(), "bare");
    // Code that falls back to the default skin needs no null check, because one exists even when
    // the file has no skins.
    EXPECT_EQ(data->DefaultSkin().Name(), "default");
}

struct BadCase
{
    const char* name;
    const char* json;
    // A piece of the message that tells what is wrong.
    const char* mentions;
};

class SkeletonDataBadTest : public ::testing::TestWithParam<BadCase>
{
};

// Only SkeletonError is caught. An exception of another type, such as one from the JSON reader,
// would leave the test body and fail it, so the parser has to translate those.
TEST_P(SkeletonDataBadTest, FailsNamingTheSkeletonAndTheFault)
{
    const BadCase& c = GetParam();
    try
    {
        SkeletonData::Parse(c.json, "broken");
        // FAIL records the failure and returns from the test, so a document that parses does not
        // slip through as a pass.
        FAIL() << "parsed";
    }
    catch (const SkeletonError& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find("'broken'"), std::string::npos) << message;
        // The names in the table carry their quotes for this search: a bare b would be found in
        // "broken", while 'b' appears only if the message really names that bone.
        EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
    }
}

// The first two rows expect the same message, as text that is not JSON and a value of the wrong
// type both stop the reading. In "ParentAfterChild" the bone a names b, which is declared after
// it, so b counts as unknown at that point. In the other rows a reference leads nowhere, a name is
// repeated, or a value is missing, malformed or out of order.
INSTANTIATE_TEST_SUITE_P(
    Files, SkeletonDataBadTest,
    ::testing::Values(
        BadCase{"NotJson", "{bones", "cannot be read"},
        BadCase{"WrongKind", R"({"bones": [{"name": "root", "x": "far"}]})", "cannot be read"},
        BadCase{"NoBones", R"({"bones": []})", "no bones"},
        BadCase{
            "ParentAfterChild",
            R"({"bones": [{"name": "root"}, {"name": "a", "parent": "b"}, {"name": "b", "parent": "root"}]})",
            "'b'"},
        BadCase{"TwoBonesOneName",
                R"({"bones": [{"name": "root"}, {"name": "root", "parent": "root"}]})", "twice"},
        BadCase{"SlotOnNoBone",
                R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "x"}]})", "'x'"},
        BadCase{
            "BadColour",
            R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "red"}]})",
            "'red'"},
        BadCase{
            "SetupAttachmentNowhere",
            R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "attachment": "hat"}]})",
            "'hat'"},
        BadCase{"AttachmentWithoutSprite",
                R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
                    "skins": {"default": {"s": {"hat": {}}}}})",
                "no sprite"},
        BadCase{"AnimationOnNoBone",
                R"({"bones": [{"name": "root"}], "animations": {"run": {"bones": {"leg": {}}}}})",
                "'leg'"},
        BadCase{"KeysOutOfOrder",
                R"({"bones": [{"name": "root"}], "animations": {"run": {"bones": {"root":
                    {"rotate": [{"time": 1}, {"time": 0.5}]}}}}})",
                "out of time order"},
        BadCase{"UnknownCurve",
                R"({"bones": [{"name": "root"}], "animations": {"run": {"bones": {"root":
                    {"rotate": [{"time": 0, "curve": "bouncy"}]}}}}})",
                "'bouncy'"},
        BadCase{
            "UndeclaredEvent",
            R"({"bones": [{"name": "root"}], "animations": {"run": {"events": [{"time": 0, "name": "boom"}]}}})",
            "'boom'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The file cannot be opened, so this failure comes before parsing, yet it must reach the caller as
// the same type of exception.
TEST(SkeletonDataTest, MissingFileNamesTheSkeletonAndFile)
{
    try
    {
        SkeletonData::Load("/nonexistent/ghost.json", "ghost");
        FAIL() << "loaded";
    }
    catch (const SkeletonError& error)
    {
        const std::string message = error.what();
        EXPECT_NE(message.find("'ghost'"), std::string::npos) << message;
        // The quoted name and the file are looked for separately, because the path alone contains
        // "ghost" and would hide a message that leaves the skeleton's name out.
        EXPECT_NE(message.find("ghost.json"), std::string::npos) << message;
    }
}

} // namespace
} // namespace engine
