/*
 * Checks which addresses may be opened, how they are built from the preferences and the language,
 * and what becomes of a text downloaded from a local test server. WebText answers through a
 * callback, so a test has to pump or settle before it looks at a result. A panel shows only the
 * reply to its latest request, and dropping or destroying the WebText silences a request still on
 * its way.
 */
#include "profile/WebLinks.h"

#include "engine/Preferences.h"
#include "tests/profile/OnlineFixture.h"
#include "text/Languages.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace game::testing
{
namespace
{

class WebLinksTest : public OnlineFixture
{
protected:
    // Waits for one download.
    std::optional<std::string> Download(WebText& text, const std::string& url, bool& answered)
    {
        // The callback writes to these variables by reference, so the function has to stay here
        // until the answer is in. The separate flag is needed because an empty result is also what
        // a failed download gives.
        std::optional<std::string> got;
        answered = false;
        text.Get(url,
                 [&](std::optional<std::string> body)
                 {
                     answered = true;
                     got = std::move(body);
                 });
        Pump([&] { return answered; });
        return got;
    }
};

TEST_F(WebLinksTest, OnlyWebAndMailAddressesOpen)
{
    struct Case
    {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/chat", true},
        {"HTTP://example.org", true},
        {"mailto:team@example.org", true},
        {"", false},
        {"https://", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"steam://run/1", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n", false},
        {"example.org", false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(WebLinks::IsOpenable(c.url), c.opens) << c.url;
    }
}

TEST_F(WebLinksTest, HelpLinksAppendTheLanguageTablesIdNotTheStoredText)
{
    const std::string base = "https://help.example.org/start?lang=";
    const std::string russian = Languages::Russian().Id;
    EXPECT_EQ(WebLinks::HelpLink(base, russian), base + russian);
    // The stored text is only looked up in the language table. With "&lang=xx" added it matches no
    // entry, so English is used and nothing of the text reaches the address.
    EXPECT_EQ(WebLinks::HelpLink(base, russian + "&lang=xx"), base + Languages::English().Id);
    EXPECT_EQ(WebLinks::HelpLink(base, ""), base + Languages::English().Id);
}

TEST_F(WebLinksTest, TheAddressesAreDevicePreferencesAndNoneIsBuiltIn)
{
    engine::Preferences preferences(_folder.Path().string());
    // Nothing is stored yet, so an empty address is what a device without settings gets.
    EXPECT_TRUE(WebLinks::FromPreferences(preferences).PATCH_NOTES.empty());
    ASSERT_TRUE(preferences.SetString("PATCH_NOTES", "https://example.org/notes.txt"));
    ASSERT_TRUE(preferences.SetString("WikiUrl", "https://example.org/wiki?lang="));
    const WebLinks links = WebLinks::FromPreferences(preferences);
    EXPECT_EQ(links.PATCH_NOTES, "https://example.org/notes.txt");
    EXPECT_EQ(links.WikiUrl, "https://example.org/wiki?lang=");
    EXPECT_TRUE(links.ROAD_MAP.empty());
}

TEST_F(WebLinksTest, ADownloadedTextIsPlainAndAFailureGivesNothing)
{
    Serve("/notes.txt");
    // "\r\n" and the lone "\r" both become "\n", and the control character disappears. The colour
    // tag stays as plain characters.
    SetReply("/notes.txt", {200, "Line 1\r\nLine <color=red>2</color>\x07\rend\n"});
    WebText text;
    bool answered = false;

    EXPECT_EQ(Download(text, server.BaseUrl() + "/notes.txt", answered),
              "Line 1\nLine <color=red>2</color>\nend\n");

    // The body of an error reply must not be shown as text, so the caller gets nothing and the log
    // gets the status and the address.
    SetReply("/notes.txt", {404, "missing"});
    EXPECT_EQ(Download(text, server.BaseUrl() + "/notes.txt", answered), std::nullopt);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error,
                               "HTTP status 404, URL:" + server.BaseUrl() + "/notes.txt"));

    EXPECT_EQ(Download(text, "", answered), std::nullopt) << "no address: nothing is sent";
    EXPECT_TRUE(answered);
}

TEST_F(WebLinksTest, AReplyForAClosedOrReusedPanelIsDropped)
{
    Serve("/roadmap.txt");
    // The delay of 100 ms keeps this reply on its way until the second request has been made.
    SetReply("/roadmap.txt", {200, "roadmap", std::chrono::milliseconds(100)});
    Serve("/notes.txt");
    SetReply("/notes.txt", {200, "notes"});
    WebText panel;
    std::vector<std::string> shown;
    panel.Get(server.BaseUrl() + "/roadmap.txt",
              [&](std::optional<std::string> body) { shown.push_back(body.value_or("-")); });
    // The same panel reused for the patch notes before the roadmap came.
    panel.Get(server.BaseUrl() + "/notes.txt",
              [&](std::optional<std::string> body) { shown.push_back(body.value_or("-")); });
    // Waits long enough for the late roadmap reply too, otherwise its absence would prove nothing.
    Settle();
    EXPECT_EQ(shown, std::vector<std::string>{"notes"});

    panel.Get(server.BaseUrl() + "/roadmap.txt",
              [&](std::optional<std::string> body) { shown.push_back(body.value_or("-")); });
    panel.Drop();
    {
        // Destroyed at the end of the block while its request is still running, as when a panel
        // closes.
        WebText gone;
        gone.Get(server.BaseUrl() + "/roadmap.txt",
                 [&](std::optional<std::string> body) { shown.push_back(body.value_or("-")); });
    }
    Settle();
    EXPECT_EQ(shown, std::vector<std::string>{"notes"});
}

} // namespace
} // namespace game::testing
