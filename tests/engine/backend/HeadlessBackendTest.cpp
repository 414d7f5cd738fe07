/*
 * Takes the backend without a display through Start, PollEvents and RenderFrame, and checks the
 * screen size it gives the engine and the PNG it writes. The size reaches the engine at Start and
 * at a poll, while RenderFrame answers with a status that carries an error text on failure.
 */
#include "engine/backend/HeadlessBackend.h"

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "tests/engine/PlatformTestHelpers.h"

#include <gtest/gtest.h>
#include <utility>

namespace
{

using engine::Engine;
using engine::backend::HeadlessBackend;
using enginetest::PngSize;
using enginetest::TempFolder;

TEST(HeadlessBackendTest, TheScreenIsFullHdUnlessSetAndChangesAtThePoll)
{
    Engine engine;
    // A size unlike the default, so the match below shows that Start set it.
    engine.GetScreen().SetSize(1, 1);
    HeadlessBackend backend;
    std::string error;
    ASSERT_TRUE(backend.Start(engine, error));
    EXPECT_EQ(std::make_pair(engine.GetScreen().Width(), engine.GetScreen().Height()),
              std::make_pair(1920, 1080));

    backend.SetScreenSize(1080, 2340);
    EXPECT_EQ(engine.GetScreen().Width(), 1920);
    backend.PollEvents(engine);
    EXPECT_EQ(std::make_pair(engine.GetScreen().Width(), engine.GetScreen().Height()),
              std::make_pair(1080, 2340));
}

TEST(HeadlessBackendTest, AScreenshotIsAPngOfTheScreenSize)
{
    TempFolder folder;
    Engine engine;
    HeadlessBackend backend(800, 600);
    std::string error;
    ASSERT_TRUE(backend.Start(engine, error));

    // An empty path renders a frame without writing a file, and still succeeds.
    ASSERT_TRUE(backend.RenderFrame(""));
    EXPECT_TRUE(enginetest::FolderNames(folder.Path()).empty());

    // The folder "shots" does not exist yet, so the backend has to create it.
    const engine::FileStatus status = backend.RenderFrame(folder / "shots/last.png");
    ASSERT_TRUE(status) << status.error;
    EXPECT_EQ(PngSize(folder / "shots/last.png"), std::make_pair(800u, 600u));
}

TEST(HeadlessBackendTest, AScreenshotThatCannotBeWrittenIsAFailure)
{
    TempFolder folder;
    // A plain file stands where the path needs a folder.
    enginetest::WriteFile(folder / "file", "in the way");
    HeadlessBackend backend;
    const engine::FileStatus status = backend.RenderFrame(folder / "file/shot.png");
    EXPECT_FALSE(status);
    EXPECT_NE(status.error, "");
}

} // namespace
