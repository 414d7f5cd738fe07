#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "profile/HeroClass.h"
#include "ui/map/CampaignMapPicker.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game
{

class OkCancelBottomBar;

// The campaign map of a campaign start: the start and the locations of the hero's campaign as
// nodes on a parchment, joined by a dotted path; reached locations gilded, locked ones under a
// padlock. A click (or an arrow) on an open location puts the hero's token there and its name
// on the banner; OK (or the confirm key) sets out on it, cancel turns back. A campaign with no
// locations of its own shows its start under the campaign's name, and OK sets out from there.
class CampaignMapView final : public engine::Component
{
public:
    static CampaignMapView* Current();
    static CampaignMapView* Show(HeroClass heroClass, std::function<void(int)> setOut,
                                 std::function<void()> back);
    void Dismiss();

    const CampaignMapPicker& Picker() const { return *_picker; }
    // A click on the node of a location: a locked one only sounds the refusal.
    void Pick(int location);
    void Step(int direction);
    void SetOut();
    void Back();

    // The node of a location (0 for the start), or none.
    engine::SceneObject* Node(int location) const;
    bool HasPadlock(int location) const;
    std::string BannerText() const;
    OkCancelBottomBar* Bar() const;

protected:
    void OnUpdate() override;

private:
    void Build(HeroClass heroClass);
    void ShowSelection();

    std::unique_ptr<CampaignMapPicker> _picker;
    std::function<void()> _back;
    std::vector<std::string> _names;
    std::string _campaignName;
    std::vector<engine::Handle<engine::SceneObject>> _nodes;
    std::vector<bool> _padlocks;
    engine::Handle<engine::SceneObject> _token;
    engine::Handle<engine::TextGraphic> _banner;
    engine::Handle<OkCancelBottomBar> _bar;
    bool _isDismissed = false;
};

} // namespace game
