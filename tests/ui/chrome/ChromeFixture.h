#pragma once

#include "engine/Event.h"
#include "tests/support/EngineFixture.h"

#include <filesystem>
#include <string>
#include <vector>

namespace game
{
class ViewLocator;
}

namespace game::testing
{

// A headless engine with the game scene's objects built and the chrome's templates in their
// packs ("coreui", "dungeonprefabs", "effects"), loaded from pack files of the test's own that
// list only those templates. The log is captured and kept off the console.
class ChromeFixture : public EngineFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Seconds of real time in frames of 0.05 s.
    void RunReal(double seconds) { Run(seconds, 0.05); }
    ViewLocator& Directory() { return *_directory; }
    const std::vector<std::string>& Errors() const { return _errors; }
    bool LoggedErrorContaining(const std::string& text) const;

    // Templates left out of the packs, to see how a view does without its template.
    std::vector<std::string> _missing;

private:
    void WritePack(const std::string& key, const std::vector<std::string>& templates);

    std::filesystem::path _folder;
    ViewLocator* _directory = nullptr;
    std::vector<std::string> _errors;
    engine::EventToken _logToken;
};

} // namespace game::testing
