#pragma once

#include "profile/HeroClass.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game
{

class Journey;

// A campaign: a fixed story path for one hero, its journeys in order and the travel dialog
// shown before each leg. A plain record that owns its journeys; Campaigns builds a new one per
// request.
class Campaign
{
public:
    // The lines of one travel dialog; Add returns the same dialog so that a dialog reads as a
    // chain.
    struct TravelDialog
    {
        TravelDialog& Add(std::string line)
        {
            Lines.push_back(std::move(line));
            return *this;
        }

        std::vector<std::string> Lines;
    };

    Campaign();
    ~Campaign();

    std::string Id;
    std::string Name;
    std::string Description;
    game::HeroClass HeroClass = game::HeroClass::warrior;
    std::vector<std::unique_ptr<Journey>> Dungeons;
    std::vector<TravelDialog> Dialogs;
};

} // namespace game
