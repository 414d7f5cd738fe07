#include "content/Campaigns.h"

#include "content/Dungeons.h"
#include "content/PathRenderer.h"
#include "core/assets/loaders/HeroAssets.h"
#include "model/Campaign.h"
#include "model/Journey.h"
#include "text/StringResource.h"
#include "text/strings/Dungeons.h"

#include <string>
#include <utility>

namespace game
{
namespace
{

// The second line of each dialog is never shown (the dialog bar shows the first), so it stays
// as written.
constexpr const char* FIRST_SECOND_LINE = "this is a test line 2";
constexpr const char* LATER_SECOND_LINE = "this is a test line 2DDD";

using Text = StringResource::Dungeons;

// Read when the campaign is built, so that it speaks the language in force.
std::unique_ptr<Campaign> NewCampaign(const char* id, HeroClass heroClass, const std::string& name,
                                      const std::string& description)
{
    auto campaign = std::make_unique<Campaign>();
    campaign->Id = id;
    campaign->HeroClass = heroClass;
    campaign->Name = name;
    campaign->Description = description;
    return campaign;
}

// The legs from the given one to the sixth, whose stories are not written yet.
void AddUnwrittenDialogs(Campaign& campaign, int firstLeg)
{
    for (int leg = firstLeg; leg <= 6; ++leg)
    {
        campaign.Dialogs.push_back(
            Campaign::TravelDialog{}
                .Add(StringResource::Format(Text::CAMPAIGN_DIALOG_UNWRITTEN, leg))
                .Add(LATER_SECOND_LINE));
    }
}

// The first dialog, then the unwritten ones of the legs from the second to the sixth.
void AddDialogs(Campaign& campaign, std::string firstLine)
{
    campaign.Dialogs.push_back(
        Campaign::TravelDialog{}.Add(std::move(firstLine)).Add(FIRST_SECOND_LINE));
    AddUnwrittenDialogs(campaign, 2);
}

} // namespace

std::unique_ptr<Campaign> Campaigns::CampaignForHero(HeroClass heroClass)
{
    switch (heroClass)
    {
    case HeroClass::rogue:
        return RogueCampaign();
    case HeroClass::priest:
        return PriestCampaign();
    case HeroClass::mage:
        return MageCampaign();
    default:
        return WarriorCampaign();
    }
}

std::unique_ptr<PathRenderer> Campaigns::CampaignPathForHero(HeroClass heroClass)
{
    // Each path winds across the parchment from its start on the left through six locations,
    // with a bend or two between them; L marks a location.
    using Point = PathRenderer::Point;
    constexpr bool L = true;
    switch (heroClass)
    {
    case HeroClass::priest:
        // Down into the depths: the road sinks as it goes.
        return std::make_unique<PathRenderer>(HeroAssets::PRIEST_PATH,
                                              std::vector<Point>{{{-780.0f, 380.0f, 0.0f}, L},
                                                                 {{-640.0f, 300.0f, 0.0f}, false},
                                                                 {{-520.0f, 330.0f, 0.0f}, L},
                                                                 {{-400.0f, 200.0f, 0.0f}, false},
                                                                 {{-250.0f, 150.0f, 0.0f}, L},
                                                                 {{-120.0f, 40.0f, 0.0f}, false},
                                                                 {{20.0f, 60.0f, 0.0f}, L},
                                                                 {{160.0f, -60.0f, 0.0f}, false},
                                                                 {{260.0f, -170.0f, 0.0f}, L},
                                                                 {{400.0f, -220.0f, 0.0f}, false},
                                                                 {{520.0f, -330.0f, 0.0f}, L},
                                                                 {{640.0f, -360.0f, 0.0f}, false},
                                                                 {{760.0f, -440.0f, 0.0f}, L}});
    case HeroClass::rogue:
        // A zigzag of back roads.
        return std::make_unique<PathRenderer>(HeroAssets::ROGUE_PATH,
                                              std::vector<Point>{{{-780.0f, -300.0f, 0.0f}, L},
                                                                 {{-660.0f, -100.0f, 0.0f}, false},
                                                                 {{-540.0f, 220.0f, 0.0f}, L},
                                                                 {{-400.0f, 120.0f, 0.0f}, false},
                                                                 {{-280.0f, -250.0f, 0.0f}, L},
                                                                 {{-140.0f, -120.0f, 0.0f}, false},
                                                                 {{0.0f, 260.0f, 0.0f}, L},
                                                                 {{140.0f, 140.0f, 0.0f}, false},
                                                                 {{270.0f, -230.0f, 0.0f}, L},
                                                                 {{400.0f, -100.0f, 0.0f}, false},
                                                                 {{520.0f, 240.0f, 0.0f}, L},
                                                                 {{650.0f, 120.0f, 0.0f}, false},
                                                                 {{780.0f, -200.0f, 0.0f}, L}});
    default:
        // The long road east, rising and falling.
        return std::make_unique<PathRenderer>(HeroAssets::WARRIOR_PATH,
                                              std::vector<Point>{{{-780.0f, -60.0f, 0.0f}, L},
                                                                 {{-680.0f, 120.0f, 0.0f}, false},
                                                                 {{-520.0f, 200.0f, 0.0f}, L},
                                                                 {{-380.0f, 160.0f, 0.0f}, false},
                                                                 {{-300.0f, -40.0f, 0.0f}, false},
                                                                 {{-250.0f, -230.0f, 0.0f}, L},
                                                                 {{-100.0f, -300.0f, 0.0f}, false},
                                                                 {{30.0f, -120.0f, 0.0f}, L},
                                                                 {{120.0f, 100.0f, 0.0f}, false},
                                                                 {{280.0f, 250.0f, 0.0f}, L},
                                                                 {{430.0f, 200.0f, 0.0f}, false},
                                                                 {{520.0f, 0.0f, 0.0f}, L},
                                                                 {{640.0f, -150.0f, 0.0f}, false},
                                                                 {{780.0f, -100.0f, 0.0f}, L}});
    }
}

std::unique_ptr<Campaign> Campaigns::WarriorCampaign()
{
    auto campaign = NewCampaign("WarriorCampaign", HeroClass::warrior, Text::WARRIOR_CAMPAIGN,
                                Text::WARRIOR_CAMPAIGN_DESCRIPTION);
    campaign->Dialogs.push_back(
        Campaign::TravelDialog{}.Add(Text::WARRIOR_CAMPAIGN_DIALOG_1).Add(FIRST_SECOND_LINE));
    campaign->Dialogs.push_back(Campaign::TravelDialog{}
                                    .Add(Text::WARRIOR_CAMPAIGN_DIALOG_2)
                                    .Add("this is a test line 2BBBB"));
    campaign->Dialogs.push_back(
        Campaign::TravelDialog{}.Add(Text::WARRIOR_CAMPAIGN_DIALOG_3).Add(LATER_SECOND_LINE));
    AddUnwrittenDialogs(*campaign, 4);
    return campaign;
}

std::unique_ptr<Campaign> Campaigns::RogueCampaign()
{
    auto campaign = NewCampaign("RogueCampaign", HeroClass::rogue, Text::ROGUE_CAMPAIGN,
                                Text::ROGUE_CAMPAIGN_DESCRIPTION);
    AddDialogs(*campaign, Text::ROGUE_CAMPAIGN_DIALOG_1);
    return campaign;
}

std::unique_ptr<Campaign> Campaigns::MageCampaign()
{
    auto campaign = NewCampaign("MageCampaign", HeroClass::mage, Text::MAGE_CAMPAIGN,
                                Text::MAGE_CAMPAIGN_DESCRIPTION);
    for (int i = 0; i < 5; ++i)
    {
        campaign->Dungeons.push_back(Dungeons::TheDirtySwamp());
    }
    AddDialogs(*campaign, campaign->Description);
    return campaign;
}

std::unique_ptr<Campaign> Campaigns::PriestCampaign()
{
    auto campaign = NewCampaign("PriestCampaign", HeroClass::priest, Text::PRIEST_CAMPAIGN,
                                Text::PRIEST_CAMPAIGN_DESCRIPTION);
    AddDialogs(*campaign, Text::PRIEST_CAMPAIGN_DIALOG_1);
    return campaign;
}

} // namespace game
