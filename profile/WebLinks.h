#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine
{
class Preferences;
}

namespace game
{

// The player-facing addresses: the patch notes and roadmap texts, the players' chat and forum,
// the makers' account and address, and the help pages. All are device preferences under the
// names below; none is built in, and a link without an address is hidden.
struct WebLinks
{
    std::string PATCH_NOTES;
    std::string ROAD_MAP;
    std::string DISCORD_URL;
    std::string QQ_URL;
    std::string REDDIT;
    std::string TWITTER;
    std::string Email;
    // Both end in "?lang=", to which the help dialog appends the language id.
    std::string GettingStartedUrl;
    std::string WikiUrl;

    static WebLinks FromPreferences(const engine::Preferences& preferences);
    // The addresses in use, read from the preferences at start.
    static const WebLinks& Installed();
    static void Install(WebLinks links);

    // Whether the address may be opened in the browser: an http, https or mailto address with
    // no spaces or control characters. An empty address never opens (its link is hidden).
    static bool IsOpenable(std::string_view url);
    // A help page for a language: the address followed by the id of the language table's entry
    // for the stored id (English for an id the table does not know), never the stored text.
    static std::string HelpLink(const std::string& base, std::string_view storedLanguage);
};

// Downloads the plain texts the patch-notes and roadmap panels show. Each request has a
// generation: a reply for a panel that was closed or reused since is dropped.
class WebText
{
public:
    // done gets the text, or none after a failure (logged with its address). The text is kept
    // plain: line ends become "\n" and other control characters are dropped.
    void Get(const std::string& url, std::function<void(std::optional<std::string>)> done);
    // The panel closed or shows something else now.
    void Drop() { ++*_generation; }
    ~WebText() { Drop(); }

    static std::string Plain(std::string_view body);

private:
    // Shared with the replies in flight, which outlive a destroyed panel.
    std::shared_ptr<std::uint64_t> _generation = std::make_shared<std::uint64_t>(0);
};

} // namespace game
