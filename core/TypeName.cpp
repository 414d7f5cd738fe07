#include "core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace game
{
namespace
{

std::string Demangle(const char* mangled)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// Drops every qualifier before the last "::" that is not inside template arguments.
std::string StripQualifiers(const std::string& name)
{
    int templateDepth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
    {
        const char c = name[i];
        if (c == '<')
        {
            ++templateDepth;
        }
        else if (c == '>')
        {
            --templateDepth;
        }
        else if (c == ':' && templateDepth == 0 && i + 1 < name.size() && name[i + 1] == ':')
        {
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}

} // namespace

const std::string& SimpleTypeName(const std::type_info& type)
{
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::string> names;
    std::lock_guard lock(mutex);
    auto [it, inserted] = names.try_emplace(std::type_index(type));
    if (inserted)
    {
        it->second = StripQualifiers(Demangle(type.name()));
    }
    return it->second;
}

} // namespace game
