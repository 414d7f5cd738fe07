#pragma once

#include "model/Buff.h"
#include "model/Tile.h"
#include "presenters/ActionViews.h"
#include "presenters/headless/HeadlessActionViews.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace game::testing
{

// Views that write what the action effects show and play into a journal, installed while the
// object lives. Buttons keep their press actions so that tests can press them.
class RecordingViews final : public HeadlessActionViews
{
public:
    RecordingViews() { ActionViews::Install(this); }
    ~RecordingViews() override { ActionViews::Install(nullptr); }
    RecordingViews(const RecordingViews&) = delete;
    RecordingViews& operator=(const RecordingViews&) = delete;

    void PlaySound(const std::string& path) override { sounds.push_back(path); }
    void PlayNarratorLine(const std::string& path) override { Note("narrator " + path); }
    void ShowFxOnTile(Tile& tile, const std::string& asset) override
    {
        Note("fx " + asset + " on " + tile.Id);
    }
    void ShowFxOnCost(Tile& tile, const std::string& asset) override
    {
        Note("fx " + asset + " on the cost of " + tile.Id);
    }
    void ShowFxOnHero(Hero& /*hero*/, const std::string& asset) override
    {
        Note("fx " + asset + " on hero");
    }
    void ShowSpinningSprites(Tile& tile, int quantity, const std::string& sprite) override
    {
        Note("spin " + std::to_string(quantity) + " " + (sprite.empty() ? "coin" : sprite) +
             " from " + tile.Id);
    }
    void ShowSpinningSpritesOnPerk(const Processor* /*perk*/, int quantity,
                                   const std::string& sprite) override
    {
        Note("spin " + std::to_string(quantity) + " " + (sprite.empty() ? "coin" : sprite) +
             " from a perk sticker");
    }
    void ShowFxOnBuff(Buff& buff, const std::string& asset) override
    {
        Note("fx " + asset + " on the icon of " + buff.Id);
    }
    void HideBuffIcon(Buff& buff) override { hiddenIcons.push_back(buff.Id); }
    void ShakeScreen(float seconds) override { Note("shake " + std::to_string(int(seconds))); }
    void HideTileView(Tile& tile) override { Note("hide " + tile.Id); }
    void MeltTileView(Tile& tile, float /*delay*/) override { Note("melt " + tile.Id); }
    void MeltGhostOver(Tile& tile, const std::string& id, float /*delay*/) override
    {
        Note("melt ghost " + id + " over " + tile.Id);
    }
    void ShowPing(Tile& tile, float scale) override
    {
        Note("ping " + tile.Id + " x" + std::to_string(scale).substr(0, 3));
    }
    void ShowPingOnCost(Tile& tile) override { Note("ping on the cost of " + tile.Id); }
    void SyncTopBar() override { Note("top bar"); }
    void SyncFightButton() override { Note("fight button"); }
    void ShowToast(const std::string& message) override { toasts.push_back(message); }
    void ShowTooltip(Tile& tile, float /*seconds*/) override { Note("tooltip " + tile.Id); }
    void ShowDeathIndicator(bool shouldShow) override { deathIndicator = shouldShow; }
    ButtonHandle ShowButtonAbove(Tile& tile, const std::string& asset, float raise,
                                 const std::string& label, std::function<void()> onPress) override
    {
        const ButtonHandle handle = ++_lastButton;
        buttons[handle] = Button{tile.Id, asset, raise, label, std::move(onPress)};
        return handle;
    }
    void HideButton(ButtonHandle button) override { buttons.erase(button); }

    struct Button
    {
        std::string tileId;
        std::string asset;
        float raise = 0.0f;
        std::string label;
        std::function<void()> press;
    };

    // The one button on show; fails the test when there is not exactly one.
    Button& OnlyButton()
    {
        EXPECT_EQ(buttons.size(), 1u);
        static Button none;
        return buttons.empty() ? none : buttons.begin()->second;
    }
    // Presses the one button on show. The press may take the button away, so the action is
    // copied first.
    void PressOnlyButton()
    {
        const std::function<void()> press = OnlyButton().press;
        if (press)
        {
            press();
        }
    }
    int CountSound(const std::string& path) const
    {
        int count = 0;
        for (const auto& sound : sounds)
        {
            count += sound == path ? 1 : 0;
        }
        return count;
    }

    std::vector<std::string> journal;
    std::vector<std::string> sounds;
    std::vector<std::string> toasts;
    // The buffs whose icons were taken out of their rows, once per request.
    std::vector<std::string> hiddenIcons;
    std::map<ButtonHandle, Button> buttons;
    bool deathIndicator = false;

private:
    void Note(std::string line) { journal.push_back(std::move(line)); }

    ButtonHandle _lastButton = 0;
};

} // namespace game::testing
