#include "core/TypeName.h"

#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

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

// Drops the leading namespaces and joins the enclosing classes with ".".
std::string NestedName(const std::string& name)
{
    std::vector<std::string> parts;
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
            parts.push_back(name.substr(start, i - start));
            start = i + 2;
            ++i;
        }
    }
    std::string nested;
    bool isInClasses = false;
    for (const std::string& part : parts)
    {
        const bool isNamespace = part.empty() || part.front() == '(' ||
                                 std::islower(static_cast<unsigned char>(part.front())) != 0;
        if (isNamespace && !isInClasses)
        {
            continue;
        }
        isInClasses = true;
        nested += part + ".";
    }
    return nested + name.substr(start);
}

const std::string& CachedName(const std::type_info& type,
                              std::string (*transform)(const std::string&),
                              std::unordered_map<std::type_index, std::string>& names)
{
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    auto [it, inserted] = names.try_emplace(std::type_index(type));
    if (inserted)
    {
        it->second = transform(Demangle(type.name()));
    }
    return it->second;
}

} // namespace

const std::string& NestedTypeName(const std::type_info& type)
{
    static std::unordered_map<std::type_index, std::string> names;
    return CachedName(type, &NestedName, names);
}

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
