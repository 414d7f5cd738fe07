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

// The name cut at every "::" that is not inside template arguments: its qualifiers, then the
// name itself.
std::vector<std::string> QualifiedParts(const std::string& name)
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
    parts.push_back(name.substr(start));
    return parts;
}

// Drops every qualifier.
std::string StripQualifiers(const std::string& name)
{
    return QualifiedParts(name).back();
}

// Drops the leading namespaces and joins the enclosing classes with ".".
std::string NestedName(const std::string& name)
{
    const std::vector<std::string> parts = QualifiedParts(name);
    std::string nested;
    bool isInClasses = false;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i)
    {
        const std::string& part = parts[i];
        const bool isNamespace = part.empty() || part.front() == '(' ||
                                 std::islower(static_cast<unsigned char>(part.front())) != 0;
        if (isNamespace && !isInClasses)
        {
            continue;
        }
        isInClasses = true;
        nested += part + ".";
    }
    return nested + parts.back();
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
    static std::unordered_map<std::type_index, std::string> names;
    return CachedName(type, &StripQualifiers, names);
}

} // namespace game
