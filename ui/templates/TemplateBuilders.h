#pragma once

#include "engine/assets/AssetPack.h"

#include <string_view>

namespace game
{

// The shapes the game's object templates come in. Every template of every pack is one of
// these, put together from the drawing layer's images, labels and buttons, with named children
// that the views fill in ("title", "body", "ok-button", "art", "name").
enum class TemplateKind
{
    // A shade over the screen, a panel with a title and a body, and the dialog's buttons.
    Dialog,
    // A full screen: a dark ground and a title.
    Screen,
    // A panel on a canvas with a label: rows, counters, banners, bubbles, widgets.
    Widget,
    // A button face with a label.
    Button,
    // A strip with the buttons its name lists ("ok-cancel-bottom-bar" has an ok and a cancel).
    ButtonBar,
    // A card in the world: frame, art, name plate and two numbers.
    Tile,
    // A picture in the world: markers, gems, pings.
    WorldIcon,
    // A line of text in the world: combat text, scrolling texts.
    Text,
    // A dimming shade that takes the taps beside a dialog.
    Shade,
    // A particle effect.
    Effect,
    // An animated character.
    Figure,
};

struct TemplateBuilders
{
    static TemplateKind KindOf(std::string_view pack, std::string_view name);
    // The builder of a template: a new object named after it, of its kind.
    static engine::TemplateBuilder For(std::string_view pack, std::string_view name);
};

} // namespace game
