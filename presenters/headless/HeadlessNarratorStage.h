#pragma once

#include "presenters/NarratorStage.h"

namespace game
{

// NarratorStage with no screen: nothing is drawn and every wait ends at once.
class HeadlessNarratorStage : public NarratorStage
{
public:
    void PresentBoard(const std::function<void()>& presented) override { presented(); }
    void HideBoardBox(bool showAnimation) override { (void)showAnimation; }
    engine::Routine HideBox(bool /*showAnimation*/) override { co_return; }
    void ResetCameraView() override {}
    void ResetCameraZoom() override {}
    void OpenCoatOnHeroSelection(const DailyChallenge* customMods,
                                 const std::function<void()>& opened) override
    {
        OpenHeroSelection(customMods);
        opened();
    }
    void CloseCoat() override {}
    void PullCameraBackForRunStart() override {}
    engine::SceneObject* SleeveAnchor(std::size_t /*sleeve*/) const override { return nullptr; }
    std::optional<engine::Vec2> SleeveScreenPosition(std::size_t /*sleeve*/) const override
    {
        return std::nullopt;
    }
};

} // namespace game
