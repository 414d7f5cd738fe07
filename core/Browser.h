#pragma once

#include <functional>
#include <string>

namespace game
{

// Opens web and mail addresses in the system's browser. Start-up installs the platform's
// opener; without one (headless runs, tests) nothing opens. Only http, https and mailto
// addresses are handed on: anything else is refused and logged.
class Browser
{
public:
    using Opener = std::function<bool(const std::string& url)>;

    static void Install(Opener opener) { OpenerSlot() = std::move(opener); }
    // Whether the address was handed to the browser.
    static bool Open(const std::string& url);

private:
    static Opener& OpenerSlot();
};

} // namespace game
