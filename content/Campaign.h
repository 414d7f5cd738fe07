#pragma once

#include "model/HeroClass.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{

class Journey;

// A campaign: its hero class, its journeys and the dialogs shown between them.
class Campaign
{
public:
    struct Dialog
    {
        std::vector<std::string> lines;
    };

    Campaign();
    ~Campaign();

    std::string Id;
    std::string Name;
    std::string Description;
    game::HeroClass HeroClass = game::HeroClass::warrior;
    std::vector<std::unique_ptr<Journey>> Dungeons;
    std::vector<Dialog> Dialogs;
};

} // namespace game
