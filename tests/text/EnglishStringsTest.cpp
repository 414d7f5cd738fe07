#include "text/EnglishStrings.h"

#include "engine/Files.h"
#include "tests/text/TextTestSupport.h"
#include "text/Localizer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace game
{
namespace
{

const std::string ENGLISH_FOLDER = std::string(NINECELL_SOURCE_ASSETS) + "/strings/EN";

using EnglishStringsTest = texttest::CatalogueTest;

TEST_F(EnglishStringsTest, FilesInTheTreeMatchTheCatalogue)
{
    // Run the write_english_strings tool after changing a text list, or this fails.
    for (const TextClass& textClass : StringResource::Classes())
    {
        SCOPED_TRACE(std::string(textClass.name));
        const engine::FileText file =
            engine::Files::ReadAllText(ENGLISH_FOLDER + "/" + std::string(textClass.name));
        ASSERT_TRUE(file) << file.error;
        EXPECT_EQ(*file.text, EnglishStrings::FileText(textClass));
    }
}

TEST_F(EnglishStringsTest, FolderHoldsNothingButClassFiles)
{
    std::set<std::string> classes;
    for (const TextClass& textClass : StringResource::Classes())
    {
        classes.insert(std::string(textClass.name));
    }
    for (const auto& item : std::filesystem::directory_iterator(ENGLISH_FOLDER))
    {
        EXPECT_TRUE(classes.count(item.path().filename().string())) << item.path();
    }
}

TEST_F(EnglishStringsTest, LoadingAFileGivesBackEveryEnglishText)
{
    // What the tool writes, the loader reads back exactly: quotes, backslashes, line breaks and
    // letters beyond ASCII survive.
    for (const TextClass& textClass : StringResource::Classes())
    {
        SCOPED_TRACE(std::string(textClass.name));
        for (const TextEntry& entry : textClass.texts)
        {
            *entry.value = "changed";
        }
        ASSERT_TRUE(Localizer::ApplyClassText(textClass, EnglishStrings::FileText(textClass),
                                              textClass.name));
        for (const TextEntry& entry : textClass.texts)
        {
            EXPECT_EQ(*entry.value, entry.english) << entry.key;
        }
    }
}

} // namespace
} // namespace game
