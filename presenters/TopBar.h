#pragma once

namespace engine
{
class SceneObject;
}

namespace game
{

// The top bar of the dungeon screen, while one exists. The drawn bar registers itself here when
// it is made and withdraws when it is destroyed; the rules and the locator reach it through
// this face and get none while no bar exists.
class TopBar
{
public:
    static TopBar* Instance() { return _instance; }

    // Slides the bar in and binds it to the dungeon's hero again.
    virtual void Show() = 0;
    // Slides the bar out; a bar bound to no hero stays where it is.
    virtual void Dismiss() = 0;
    // In place and not on its way out.
    virtual bool IsShown() const = 0;
    // Refreshes the gold counter.
    virtual void Sync() = 0;
    // Swaps the deck counter for the gold counter while a tile is selected, and back.
    virtual void ShowCoinView(bool show) = 0;
    virtual void ShakeCoinIcon() = 0;
    // Where coins land and where tiles fly into the dungeon deck.
    virtual engine::SceneObject* GoldIcon() const = 0;
    virtual engine::SceneObject* DeckCounter() const = 0;

protected:
    TopBar() = default;
    ~TopBar() = default;
    TopBar(const TopBar&) = delete;
    TopBar& operator=(const TopBar&) = delete;

    static void SetInstance(TopBar* bar) { _instance = bar; }
    static void ClearInstance(const TopBar* bar)
    {
        if (_instance == bar)
        {
            _instance = nullptr;
        }
    }

private:
    static inline TopBar* _instance = nullptr;
};

} // namespace game
