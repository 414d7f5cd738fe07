#include "engine/Guid.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{

// 8-4-4-4-12 lower-case hex digits, version 4 and the standard variant (8, 9, a or b).
bool HasGuidShape(const std::string& text)
{
    const std::string shape = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    if (text.size() != shape.size())
    {
        return false;
    }
    const std::string hex = "0123456789abcdef";
    for (std::size_t i = 0; i < shape.size(); ++i)
    {
        const bool fits = shape[i] == 'x'   ? hex.find(text[i]) != std::string::npos
                          : shape[i] == 'v' ? std::string("89ab").find(text[i]) != std::string::npos
                                            : text[i] == shape[i];
        if (!fits)
        {
            return false;
        }
    }
    return true;
}

TEST(GuidTest, EveryDrawIsAVersionFourGuidAndNoneRepeats)
{
    constexpr int DRAWS = 5000;
    std::set<std::string> seen;
    for (int i = 0; i < DRAWS; ++i)
    {
        const std::string guid = engine::NewGuid();
        ASSERT_TRUE(HasGuidShape(guid)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(DRAWS));
}

// A generator that left some bytes fixed (an unfilled buffer, a short copy) would still pass
// the shape check; every random digit must take many values over a few thousand draws.
TEST(GuidTest, EveryRandomDigitVaries)
{
    std::vector<std::set<char>> digitsAt(36);
    for (int i = 0; i < 2000; ++i)
    {
        const std::string guid = engine::NewGuid();
        for (std::size_t at = 0; at < guid.size(); ++at)
        {
            digitsAt[at].insert(guid[at]);
        }
    }
    for (std::size_t at = 0; at < digitsAt.size(); ++at)
    {
        SCOPED_TRACE("position " + std::to_string(at));
        if (at == 8 || at == 13 || at == 18 || at == 23 || at == 14)
        {
            EXPECT_EQ(digitsAt[at].size(), 1u); // a dash, or the version digit
        }
        else if (at == 19)
        {
            EXPECT_EQ(digitsAt[at].size(), 4u); // the variant: 8, 9, a or b
        }
        else
        {
            EXPECT_EQ(digitsAt[at].size(), 16u);
        }
    }
}

TEST(GuidTest, ThreadsDrawingAtOnceNeverShareAGuid)
{
    constexpr int THREADS = 4;
    constexpr int PER_THREAD = 1000;
    std::vector<std::vector<std::string>> drawn(THREADS);
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t)
    {
        threads.emplace_back(
            [&drawn, t]
            {
                for (int i = 0; i < PER_THREAD; ++i)
                {
                    drawn[t].push_back(engine::NewGuid());
                }
            });
    }
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    std::set<std::string> all;
    for (const auto& list : drawn)
    {
        all.insert(list.begin(), list.end());
    }
    EXPECT_EQ(all.size(), static_cast<std::size_t>(THREADS * PER_THREAD));
}

} // namespace
