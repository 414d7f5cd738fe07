#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

// Reading JSON text that comes from outside the program: every file the game reads from disk and
// every reply from the network. The JSON library builds and prints trees recursively, so a text
// nested a few thousand levels deep (a damaged or hostile file) would overflow the stack; the
// depth is therefore checked on the text itself, before any tree is built.
namespace engine
{

// A document as read. Order carries no meaning there, and a sorted object takes a large map's
// keys in n log n where an ordered one would search its list for every key.
using JsonValue = nlohmann::json;

class JsonMappingError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct JsonLimits
{
    // Replies of the online services are a few levels deep; anything deeper is not theirs.
    static constexpr std::size_t REPLY_MAX_DEPTH = 16;
    // Arrays and objects nested deeper than this fail the read, before any object is built.
    std::size_t maxDepth = 128;
};

// Fails with a JsonMappingError when the text nests arrays and objects deeper than maxDepth.
// Brackets inside strings do not count.
void CheckJsonDepth(std::string_view text, std::size_t maxDepth);

// Parses JSON text, refusing nesting deeper than the limit before building anything. Fails
// with a JsonMappingError.
JsonValue ParseJson(std::string_view text, const JsonLimits& limits = {});

} // namespace engine
