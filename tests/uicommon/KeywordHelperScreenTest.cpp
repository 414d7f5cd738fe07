#include "core/EngineHost.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/render/Canvas.h"
#include "tests/support/DesktopScreen.h"
#include "text/Colorizer.h"
#include "text/FontResources.h"
#include "ui/common/KeywordHelper.h"
#include "ui/common/KeywordHelperLook.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game
{
namespace
{

class KeywordHelperScreenTest : public testing::DesktopScreenTest
{
};

// The panel drawn through the desktop backend: a dark card against the right edge with gold
// titles and light explanations, and nothing of it on the left half of the screen.
TEST_F(KeywordHelperScreenTest, ThePanelShowsAgainstTheRightEdge)
{
    engine::Engine& engine = TheEngine();
    struct HostScope
    {
        explicit HostScope(engine::Engine& e) { EngineHost::Install(&e); }
        ~HostScope() { EngineHost::Install(nullptr); }
    } host(engine);
    FontResources::Install(engine.GetFonts(), "EN");

    engine.Scenes().CreateObject("Interface").AddComponent<engine::Canvas>();
    // The explanations as players read them, icons and links expanded.
    std::vector<KeywordInfo> rows;
    for (const char* id : {"poison", "burn", "block"})
    {
        KeywordInfo info = KeywordUtil::GetKeywordInfo(id);
        info.description = StringResource::Colorizer::Colorize(info.description, true);
        rows.push_back(info);
    }
    KeywordHelper::Show(rows, nullptr);

    const auto shot = Capture(30);
    ASSERT_NE(shot, nullptr);
    const engine::Screen& screen = engine.GetScreen();
    const float scale = static_cast<float>(screen.Height()) / 1080.0f;
    const int panelWidth = static_cast<int>(KeywordHelperLook::WIDTH * scale);
    const int right = shot->Width() - panelWidth;

    const auto dark = [](int r, int g, int b) { return r < 45 && g < 30 && b < 25 && r > g; };
    const auto gold = [](int r, int g, int b) { return r > 180 && g > 170 && b < 90; };
    const auto light = [](int r, int g, int b) { return r > 200 && g > 195 && b > 180; };
    EXPECT_GT(shot->Count(dark, right, 0, panelWidth, shot->Height()), panelWidth * 100);
    EXPECT_GT(shot->Count(gold, right, 0, panelWidth, shot->Height()), 200);
    EXPECT_GT(shot->Count(light, right, 0, panelWidth, shot->Height()), 200);
    EXPECT_EQ(shot->Count(dark, 0, 0, shot->Width() / 2, shot->Height()), 0);
}

} // namespace
} // namespace game
