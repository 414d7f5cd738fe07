#include "core/MiscUtil.h"

#include "core/DebounceHelper.h"
#include "core/EngineHost.h"
#include "core/TutorialStepSource.h"
#include "core/UiStackManager.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/Random.h"
#include "engine/Screen.h"

#include <cstdio>
#include <filesystem>

namespace game
{
namespace
{

float AspectRatio()
{
    const engine::Screen& screen = EngineHost::Get().GetScreen();
    return screen.Height() == 0
               ? 1.0f
               : static_cast<float>(screen.Width()) / static_cast<float>(screen.Height());
}

bool IsVeryTall()
{
    return AspectRatio() < 0.5f;
}

} // namespace

bool MiscUtil::IsMobile()
{
    return engine::Platform::IsMobile();
}

bool MiscUtil::IsLandscape()
{
    const engine::Screen& screen = EngineHost::Get().GetScreen();
    return screen.Width() > screen.Height();
}

float MiscUtil::CameraOrthoSize()
{
    return IsVeryTall() ? 1400.0f : 1300.0f;
}

float MiscUtil::UiReferenceHeight()
{
    return IsVeryTall() ? 1200.0f : 1080.0f;
}

int MiscUtil::CoinFlip()
{
    static engine::Random random = engine::Random::Unseeded();
    return random.Next(2) == 0 ? 1 : -1;
}

engine::Color MiscUtil::NormalizedColor(int r, int g, int b)
{
    return NormalizedColor(r, g, b, 255);
}

engine::Color MiscUtil::NormalizedColor(int r, int g, int b, int a)
{
    return engine::Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                         static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

std::string MiscUtil::CombinePaths(std::initializer_list<std::string_view> paths)
{
    std::filesystem::path combined;
    for (std::string_view part : paths)
    {
        combined /= std::filesystem::path(part);
    }
    return combined.generic_string();
}

std::function<void()> MiscUtil::DismissUi(const StackableUi* ui)
{
    char key[32];
    std::snprintf(key, sizeof key, "DismissUi-%p", static_cast<const void*>(ui));
    return [key = std::string(key)]
    {
        if (!IsMobile() || TutorialStepSource::StepForCompletedTasks() != nullptr)
        {
            return;
        }
        DebounceHelper::Dedupe(key, [] { UiStackManager::Pop(UiStackManager::MAIN_UI_CHANNEL); });
    };
}

} // namespace game
