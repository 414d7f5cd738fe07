/*
 * Checks an address before passing it to the installed opener, whose result becomes the caller's
 * answer.
 */
#include "core/Browser.h"

#include "engine/Log.h"
#include "engine/Platform.h"

namespace game
{

Browser::Opener& Browser::OpenerSlot()
{
    static Opener opener;
    return opener;
}

bool Browser::Open(const std::string& url)
{
    if (!engine::Platform::IsOpenableUrl(url))
    {
        engine::Log::Error("Not opening \"" + url + "\": only web and mail addresses open");
        return false;
    }
    const Opener& opener = OpenerSlot();
    // Calling an empty std::function would throw, so a missing opener yields false.
    return opener ? opener(url) : false;
}

} // namespace game
