#include "ui/map/MapScreens.h"

#include "presenters/CampaignMapScreen.h"
#include "presenters/JourneyMapScreen.h"
#include "ui/map/CampaignMapView.h"
#include "ui/map/JourneyMapView.h"

#include <memory>
#include <utility>

namespace game
{
namespace
{

// The drawn map; without a scene to draw it in the player sets out at once, as headless.
class DrawnJourneyMap final : public JourneyMapScreen
{
public:
    void Show(Journey& journey, int currentDungeonIndex,
              const std::function<void()>& continueAction) override
    {
        if (JourneyMapView::Show(journey, currentDungeonIndex, continueAction) == nullptr)
        {
            continueAction();
        }
    }
    void Dismiss() override
    {
        if (JourneyMapView* map = JourneyMapView::Current())
        {
            map->Dismiss();
        }
    }
};

// The drawn campaign map; the mini-map between dungeons keeps the headless steps.
class DrawnCampaignMap final : public CampaignMapScreen
{
public:
    void ShowCampaign(HeroClass heroClass, int openLocation, std::function<void(int)> setOut,
                      std::function<void()> back) override
    {
        if (CampaignMapView::Show(heroClass, setOut, std::move(back)) == nullptr)
        {
            setOut(openLocation);
        }
    }
};

} // namespace

void MapScreens::Install()
{
    CampaignMapScreen::Slot::Install(std::make_unique<DrawnCampaignMap>());
    JourneyMapScreen::Slot::Install(std::make_unique<DrawnJourneyMap>());
}

void MapScreens::Uninstall()
{
    JourneyMapScreen::Slot::Install(nullptr);
    CampaignMapScreen::Slot::Install(nullptr);
}

} // namespace game
