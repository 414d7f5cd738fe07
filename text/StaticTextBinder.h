#pragma once

#include "text/StaticText.h"

#include <span>
#include <string>
#include <string_view>

namespace engine
{
class Component;
}

namespace game
{

// Fills the labels of a screen whose texts never change at run time from the text catalogue,
// once the catalogue is in the active language.
class StaticTextBinder
{
public:
    // Fills every marked field of o, when o is a StaticTextOwner; the object's name is used in
    // the errors. Returns false when the binding stopped at a field that holds no label.
    static bool Bind(engine::Component& o);
    static bool Bind(std::span<const StaticTextField> fields, std::string_view objectName);

    // The text a mark names; none when the class or the key does not exist.
    static const std::string* Find(const StaticText& mark);
};

} // namespace game
