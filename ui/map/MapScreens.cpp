#include "ui/map/MapScreens.h"

#include "presenters/JourneyMapScreen.h"
#include "ui/map/JourneyMapView.h"

#include <memory>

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

} // namespace

void MapScreens::Install()
{
    JourneyMapScreen::Slot::Install(std::make_unique<DrawnJourneyMap>());
}

void MapScreens::Uninstall()
{
    JourneyMapScreen::Slot::Install(nullptr);
}

} // namespace game
