#include "app/GameStartup.h"
#include "audio/AudioHost.h"
#include "core/Browser.h"
#include "effects/sound/FastAnimationsAmbienceControl.h"
#include "engine/Application.h"
#include "engine/DataFolders.h"
#include "engine/Platform.h"
#include "ui/online/BuildInfoView.h"

#include <cstdio>
#include <string>
#include <vector>

#ifndef NINECELL_VERSION
// The build passes the project's version; a build that does not says so plainly.
#define NINECELL_VERSION "unknown"
#endif

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::string program = argc > 0 ? argv[0] : "ninecell";
    const engine::CommandLine commandLine = engine::CommandLine::Parse(arguments);
    switch (commandLine.action)
    {
    case engine::CommandLine::Action::ShowHelp:
        std::fputs(engine::CommandLine::Usage(program).c_str(), stdout);
        return 0;
    case engine::CommandLine::Action::Refuse:
        std::fprintf(stderr, "%s: %s\n\n%s", program.c_str(), commandLine.error.c_str(),
                     engine::CommandLine::Usage(program).c_str());
        return 2;
    case engine::CommandLine::Action::Run:
        break;
    }

    engine::DataFolderSources sources;
    sources.executableDirectory = engine::DataFolders::ExecutableDirectory();
    sources.sourceAssets = NINECELL_SOURCE_ASSETS;
    sources.environment = &engine::DataFolders::ProcessEnvironment;

    engine::Application application(commandLine.options, NINECELL_VERSION, sources);
    game::AudioHost::Install(&application.GetAudio());
    game::InstallFastAnimationsAmbience();
    game::BuildInfoView::ApplicationVersion = NINECELL_VERSION;
    game::Browser::Install([&application](const std::string& url)
                           { return application.GetPlatform().OpenUrl(url); });
    const int result = application.Run(
        [&application](engine::Engine& engine)
        {
            const engine::DataFolders& folders = application.Folders();
            game::GameStartup::Start(
                engine, game::StartupFolders{
                            folders.UserData(), folders.GameData(), &application.GetPreferences(),
                            application.GetPlatform().DeviceName(), &application.GetPlatform()});
        });
    game::GameStartup::Shutdown();
    game::Browser::Install(nullptr);
    game::AudioHost::Install(nullptr);
    return result;
}
