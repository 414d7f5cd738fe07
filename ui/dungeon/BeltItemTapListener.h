#pragma once

#include "engine/Component.h"
#include "engine/ui/PointerEvents.h"

#include <string>

namespace game
{

class Belt;
class Tile;

// The tap on a belt tile's view: it selects or deselects the tile in the belt in use, with the
// sound of equipping or putting away.
class BeltItemTapListener final : public engine::Component,
                                  public engine::IPointerDownHandler,
                                  public engine::IPointerUpHandler,
                                  public engine::IPointerClickHandler
{
public:
    void OnPointerDown(const engine::PointerEventData& /*event*/) override {}
    void OnPointerUp(const engine::PointerEventData& /*event*/) override {}
    void OnPointerClick(const engine::PointerEventData& event) override;
    void Tap();

    // The sound of a tap that asked to select the tile (or to put it away); empty for none.
    static std::string EquipSound(const Tile& tile, bool selecting);
};

} // namespace game
