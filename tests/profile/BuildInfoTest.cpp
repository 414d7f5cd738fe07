/*
 * Checks the build label and the parsing of the build manifest, both reached through static
 * functions of BuildInfo. The installed manifest is state shared by the whole process, so the
 * fixture clears it after each test. Parsing is judged by its returned value alone, without
 * installing the result.
 */
#include "profile/BuildInfo.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace
{

using game::BuildInfo;

class BuildInfoTest : public ::testing::Test
{
protected:
    void TearDown() override { BuildInfo::SetManifest(std::nullopt); }
};

TEST_F(BuildInfoTest, TheLabelNamesTheBuildAndRevisionOrTheApplicationVersion)
{
    BuildInfo::SetManifest(std::nullopt);
    // Without a manifest the label uses the version passed in, while the number and the commit id
    // answer with fixed texts, so the three need not agree.
    EXPECT_EQ(BuildInfo::LabelText("0.1.0"), "build #0.1.0");
    EXPECT_EQ(BuildInfo::BuildNumber(), "999");
    EXPECT_EQ(BuildInfo::CommitId(), "abc123");

    BuildInfo::SetManifest(BuildInfo::BuildManifest{"512", "3f2a9c1"});
    EXPECT_EQ(BuildInfo::LabelText("0.1.0"), "build #512 - build id: 3f2a9c1");
    EXPECT_EQ(BuildInfo::BuildNumber(), "512");
    EXPECT_EQ(BuildInfo::CommitId(), "3f2a9c1");
}

TEST_F(BuildInfoTest, AManifestIsReadOnlyWhenBothFieldsAreShortTexts)
{
    struct Case
    {
        std::string json;
        bool readable;
    };
    // Digits only, so its length of 65 is the one thing wrong with it.
    const std::string tooLong(65, '7');
    // An extra key such as branch is tolerated, but 512 without quotes is refused: numbers are not
    // turned into text.
    const Case cases[] = {
        {R"({"buildNumber": "512", "scmCommitId": "3f2a9c1"})", true},
        {R"({"buildNumber": "512", "scmCommitId": "3f2a9c1", "branch": "main"})", true},
        {R"({"buildNumber": 512, "scmCommitId": "3f2a9c1"})", false},
        {R"({"scmCommitId": "3f2a9c1"})", false},
        {R"({"buildNumber": "512", "scmCommitId": null})", false},
        {R"({"buildNumber": "", "scmCommitId": "3f2a9c1"})", false},
        {R"({"buildNumber": ")" + tooLong + R"(", "scmCommitId": "3f2a9c1"})", false},
        {R"(["512", "3f2a9c1"])", false},
        {R"({"buildNumber": "512", )", false},
        {"", false},
    };
    for (const Case& c : cases)
    {
        std::string error;
        const std::optional<BuildInfo::BuildManifest> manifest =
            BuildInfo::ParseManifest(c.json, &error);
        EXPECT_EQ(manifest.has_value(), c.readable) << c.json;
        if (manifest)
        {
            EXPECT_EQ(manifest->buildNumber, "512");
            EXPECT_EQ(manifest->scmCommitId, "3f2a9c1");
        }
        else
        {
            EXPECT_FALSE(error.empty()) << c.json;
        }
    }
}

} // namespace
