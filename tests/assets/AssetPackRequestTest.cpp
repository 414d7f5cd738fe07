#include "engine/assets/AssetPackRequest.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/Painter.h"
#include "engine/render/Sprite.h"
#include "tests/assets/AssetTestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace
{

using game::testing::LogCapture;
using game::testing::TemporaryFolder;

class AssetPackRequestTest : public ::testing::Test
{
protected:
    AssetPackRequestTest()
    {
        _catalog.AddSprite("box", "dot",
                           {8,
                            8,
                            {0.5f, 0.5f},
                            2.0f,
                            [](engine::Painter& p)
                            {
                                p.Circle(4, 4, 3);
                                p.Fill(engine::Color::White());
                            }});
    }

    // Sends a request for a file of the folder and keeps it for the checks.
    engine::AssetPackRequest& Send(const std::string& url)
    {
        _request = std::make_unique<engine::AssetPackRequest>(url, _catalog);
        _request->Send();
        return *_request;
    }

    TemporaryFolder _folder;
    engine::AssetCatalog _catalog;
    std::unique_ptr<engine::AssetPackRequest> _request;
};

TEST_F(AssetPackRequestTest, BuildsTheSpritesAndTextsTheManifestLists)
{
    _folder.Write("texts/box/note.txt", "line one\nline two\n");
    const std::string path =
        _folder.Write("box", R"({"pack": "box", "format": 1, "sprites": ["dot"],
                   "texts": {"note": "texts/box/note.txt"}})");

    engine::AssetPackRequest& request = Send("file://" + path);
    ASSERT_TRUE(request.IsDone());
    ASSERT_TRUE(request.Error().empty()) << request.Error();
    std::unique_ptr<engine::AssetPack> pack = request.TakePack();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->Name(), "box");
    const engine::Sprite& dot = pack->GetSprite("dot");
    EXPECT_EQ(dot.Size().x, 4.0f) << "8 pixels at 2 pixels a unit";
    EXPECT_EQ(pack->GetText("note"), "line one\nline two\n");
    EXPECT_EQ(request.TakePack(), nullptr) << "the pack is handed out once";
}

struct FailureCase
{
    const char* name;
    // The pack file's text; none for a file that is not there.
    const char* manifest;
    bool isNetworkError;
    const char* errorPart;
};

class AssetPackRequestFailureTest : public AssetPackRequestTest,
                                    public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(AssetPackRequestFailureTest, YieldsNoPackAndSaysWhy)
{
    const FailureCase& c = GetParam();
    _folder.Write("elsewhere.txt", "secret");
    const std::string path = c.manifest != nullptr ? _folder.Write("box", c.manifest)
                                                   : (_folder.Path() / "box").string();
    engine::AssetPackRequest& request = Send(path);
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.IsNetworkError(), c.isNetworkError);
    EXPECT_EQ(request.IsDataError(), !c.isNetworkError);
    EXPECT_NE(request.Error().find(c.errorPart), std::string::npos) << request.Error();
    EXPECT_EQ(request.TakePack(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Files, AssetPackRequestFailureTest,
    ::testing::Values(
        FailureCase{"Missing", nullptr, true, "box"},
        FailureCase{"NotJson", "{ not json", false, "malformed"},
        FailureCase{"NotAnObject", "[1, 2]", false, "not an object"},
        FailureCase{"UnknownFormat", R"({"pack": "box", "format": 7})", false, "format 7"},
        FailureCase{"AnotherPacksName", R"({"pack": "crate", "format": 1})", false, "\"crate\""},
        FailureCase{"NamesThatAreNotText", R"({"pack": "box", "format": 1, "sprites": [3]})", false,
                    "sprites"},
        FailureCase{"TextOutsideThePack",
                    R"({"pack": "box", "format": 1, "texts": {"x": "../elsewhere.txt"}})", false,
                    "inside the pack's folder"},
        FailureCase{"AbsoluteTextPath",
                    R"({"pack": "box", "format": 1, "texts": {"x": "/etc/passwd"}})", false,
                    "inside the pack's folder"},
        FailureCase{"MissingText", R"({"pack": "box", "format": 1, "texts": {"x": "nowhere.txt"}})",
                    false, "text asset \"x\""}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A named pipe would block the start for ever: in place of the pack or of one of its texts (the
// card pools are one) it is refused at once, with its path.
TEST_F(AssetPackRequestTest, APipeInPlaceOfThePackOrOfItsTextIsRefusedAtOnce)
{
    const std::string pack = (_folder.Path() / "box").string();
    ASSERT_EQ(mkfifo(pack.c_str(), 0600), 0);
    engine::AssetPackRequest& first = Send(pack);
    EXPECT_TRUE(first.IsDone());
    EXPECT_NE(first.Error().find(pack), std::string::npos) << first.Error();
    EXPECT_NE(first.Error().find("not a regular file"), std::string::npos) << first.Error();

    std::filesystem::remove(pack);
    _folder.Write("box", R"({"pack": "box", "format": 1, "texts": {"pools": "pools.txt"}})");
    const std::string pools = (_folder.Path() / "pools.txt").string();
    ASSERT_EQ(mkfifo(pools.c_str(), 0600), 0);
    engine::AssetPackRequest& second = Send(pack);
    EXPECT_TRUE(second.IsDataError());
    EXPECT_NE(second.Error().find(pools), std::string::npos) << second.Error();
    EXPECT_EQ(second.TakePack(), nullptr);
}

TEST_F(AssetPackRequestTest, OnlyLocalAddressesAreRead)
{
    engine::AssetPackRequest& request = Send("http://example.org/box");
    EXPECT_TRUE(request.IsNetworkError());
    EXPECT_NE(request.Error().find("http://example.org/box"), std::string::npos);
}

TEST_F(AssetPackRequestTest, ANameWithoutCodeIsLoggedAndTheRestLoads)
{
    const std::string path = _folder.Write(
        "box", R"({"pack": "box", "format": 1, "sprites": ["dot", "star"], "templates": ["lid"]})");
    LogCapture log;
    engine::AssetPackRequest& request = Send(path);
    std::unique_ptr<engine::AssetPack> pack = request.TakePack();
    ASSERT_NE(pack, nullptr) << request.Error();
    EXPECT_NE(pack->FindSprite("dot"), nullptr);
    EXPECT_EQ(pack->FindSprite("star"), nullptr);
    EXPECT_TRUE(log.Contains("Asset pack \"box\" lists sprite \"star\", which has no recipe"));
    EXPECT_TRUE(log.Contains("Asset pack \"box\" lists template \"lid\", which has no builder"));
}

TEST(AssetPackTest, AMissingNameThrowsAnErrorNamingThePackAndTheAsset)
{
    engine::AssetPack pack("box");
    for (const auto& [lookup, expected] :
         std::initializer_list<std::pair<std::function<void()>, std::string>>{
             {[&] { pack.GetSprite("lid"); }, "Asset pack \"box\" has no sprite \"lid\""},
             {[&] { pack.GetText("note"); }, "Asset pack \"box\" has no text asset \"note\""},
         })
    {
        SCOPED_TRACE(expected);
        try
        {
            lookup();
            ADD_FAILURE() << "no error";
        }
        catch (const engine::AssetNotFoundError& error)
        {
            EXPECT_EQ(error.what(), expected);
        }
    }
}

} // namespace
