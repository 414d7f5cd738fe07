#pragma once

#include <string>

namespace game
{

class Tile;
class Trait;

// The one panel of short explanations, a title over a description, that closes itself when its
// time is up: the tile under the pointer, the belt tile being held, a perk, a keyword. The
// drawn tooltip installs how it is made; until then, and in headless runs, there is none.
class TileToolTip
{
public:
    // A duration that never runs out in practice: the tooltip stays until something dismisses it.
    static constexpr double UNTIL_DISMISSED = 2147483648.0;
    static constexpr double DURATION_SHORT = 0.4;
    static constexpr double DURATION_LONG = 2.0;

    // The tooltip, made on first use and again after it was destroyed; none until a maker is
    // installed.
    static TileToolTip* Instance() { return _maker != nullptr ? _maker() : nullptr; }
    using Maker = TileToolTip* (*)();
    static void InstallMaker(Maker maker) { _maker = maker; }

    // Shows the pair for that long (in real time when ignoreTimeScale is set); every showing
    // restarts the countdown.
    virtual TileToolTip& Show(const std::string& title, const std::string& description,
                              double showDuration, Tile* tile, bool ignoreTimeScale) = 0;
    // The tile's name over its description; a monster's special description in its place.
    virtual TileToolTip& Show(Tile& tile, double showDuration) = 0;
    virtual TileToolTip& Show(const Trait& perk, double showDuration) = 0;
    virtual void Dismiss(bool ignoreTimeScale) = 0;
    virtual double ShowDuration() const = 0;
    // The title shown, as written on the panel.
    virtual std::string CurrentTitle() const = 0;

protected:
    TileToolTip() = default;
    ~TileToolTip() = default;
    TileToolTip(const TileToolTip&) = delete;
    TileToolTip& operator=(const TileToolTip&) = delete;

private:
    static inline Maker _maker = nullptr;
};

} // namespace game
