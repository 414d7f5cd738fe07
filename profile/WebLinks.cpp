/*
 * Holds one installed set of outside addresses and fetches text over HTTP. FromPreferences builds
 * a set, Install replaces the current one whole, and Installed gives read-only access to it.
 * WebText::Get drops answers overtaken by a later Get and passes successful bodies through Plain.
 */
#include "profile/WebLinks.h"

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/net/HttpClient.h"
#include "profile/OnlineServices.h"
#include "text/Languages.h"

namespace game
{

namespace
{

WebLinks& InstalledLinks()
{
    static WebLinks links;
    return links;
}

} // namespace

const WebLinks& WebLinks::Installed()
{
    return InstalledLinks();
}

void WebLinks::Install(WebLinks links)
{
    // Assigns into the same object, so references obtained earlier from Installed show the new
    // links.
    InstalledLinks() = std::move(links);
}

WebLinks WebLinks::FromPreferences(const engine::Preferences& preferences)
{
    WebLinks links;
    const std::pair<const char*, std::string*> fields[] = {
        {"PATCH_NOTES", &links.PATCH_NOTES},
        {"ROAD_MAP", &links.ROAD_MAP},
        {"DISCORD_URL", &links.DISCORD_URL},
        {"QQ_URL", &links.QQ_URL},
        {"REDDIT", &links.REDDIT},
        {"TWITTER", &links.TWITTER},
        {"Email", &links.Email},
        {"GettingStartedUrl", &links.GettingStartedUrl},
        {"WikiUrl", &links.WikiUrl},
    };
    for (const auto& [key, field] : fields)
    {
        *field = preferences.GetString(key);
    }
    return links;
}

bool WebLinks::IsOpenable(std::string_view url)
{
    return engine::Platform::IsOpenableUrl(url);
}

std::string WebLinks::HelpLink(const std::string& base, std::string_view storedLanguage)
{
    const Languages::Language* language = Languages::LanguageById(storedLanguage);
    // An unknown stored language falls back to English, so the link still ends in a known
    // language's id.
    if (language == nullptr)
    {
        language = &Languages::English();
    }
    return base + engine::HttpClient::PercentEncode(language->Id);
}

std::string WebText::Plain(std::string_view body)
{
    std::string out;
    out.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i)
    {
        // Unsigned, because UTF-8 bytes from 0x80 up would be negative in a signed char and fail
        // the 0x20 test below.
        const auto byte = static_cast<unsigned char>(body[i]);
        if (byte == '\r')
        {
            // Both "a\r\nb" and "a\rb" become "a\nb"; the skip below keeps a pair from giving two
            // line breaks.
            out.push_back('\n');
            if (i + 1 < body.size() && body[i + 1] == '\n')
            {
                ++i;
            }
        }
        else if (byte == '\n' || byte == '\t' || (byte >= 0x20 && byte != 0x7F))
        {
            out.push_back(body[i]);
        }
    }
    return out;
}

void WebText::Get(const std::string& url, std::function<void(std::optional<std::string>)> done)
{
    // The callback shares the counter instead of holding this object, so a late answer can still
    // be compared.
    const std::shared_ptr<std::uint64_t> latest = _generation;
    // Counted before the checks, so even a Get that fails at once cancels earlier ones. If two
    // calls take 1 and 2, the answer to the first finds 2 and returns without calling its done.
    const std::uint64_t generation = ++*latest;
    engine::HttpClient* http = OnlineServices::Http();
    if (url.empty() || http == nullptr)
    {
        engine::Log::Error(std::string(url.empty() ? "no address is set" : "no web client") +
                           ", URL:" + url);
        // Here done runs before Get returns, so callers must be ready for it by then.
        done(std::nullopt);
        return;
    }
    http->Send(engine::HttpRequest{engine::HttpRequest::Method::Get, url, {}},
               [latest, generation, url, done = std::move(done)](engine::HttpResponse response)
               {
                   if (generation != *latest)
                   {
                       return;
                   }
                   if (!response.Succeeded())
                   {
                       engine::Log::Error(response.error + ", URL:" + url);
                       done(std::nullopt);
                       return;
                   }
                   done(Plain(response.body));
               });
}

} // namespace game
