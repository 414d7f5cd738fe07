#pragma once

#include "core/ViewModel.h"

#include <string>

namespace game
{

// A stop on the journey map.
class Location : public ViewModel
{
public:
    ~Location() override = default;

    virtual void Visit() {}
    virtual void OnFinish() {}

    // For a dungeon, the name of its catalogue builder.
    std::string Id;
    std::string IconPath;
};

} // namespace game
