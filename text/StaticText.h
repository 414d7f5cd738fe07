#pragma once

#include <string_view>
#include <vector>

namespace engine
{
class Component;
}

namespace game
{

// The mark on a label field of a screen naming the catalogue text the label shows: the text
// class (its name, "Settings") and the text's key in it ("MUSIC").
struct StaticText
{
    constexpr StaticText(std::string_view package, std::string_view value)
        : Package(package), Value(value)
    {
    }

    std::string_view Package;
    std::string_view Value;
};

// One marked field as the binder sees it: the mark, and whatever the field holds (a label, or
// by a design mistake something else, or nothing).
struct StaticTextField
{
    StaticText mark;
    engine::Component* label = nullptr;
};

// A screen whose label fields carry StaticText marks lists them here, in declaration order.
// This stands in for reading the marks off the fields: each screen class keeps its own table.
class StaticTextOwner
{
public:
    virtual std::vector<StaticTextField> StaticTextFields() = 0;

protected:
    ~StaticTextOwner() = default;
};

} // namespace game
