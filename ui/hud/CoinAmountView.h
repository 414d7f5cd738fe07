#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine
{
class TextGraphic;
}

namespace game
{

class DungeonState;

// A gold counter bound to the current dungeon's gold: it pops a white ring and rewrites itself
// whenever the gold changes.
class CoinAmountView final : public engine::Component
{
public:
    static constexpr float PING_SCALE = 3.0f;

    // Follows the current dungeon's gold (once, however often it is called) and shows 0 until
    // the next Sync.
    void SetupListeners();
    // The dungeon's gold; an empty text without a dungeon.
    void Sync();

    engine::Handle<engine::TextGraphic> CoinAmount;

protected:
    void OnDestroy() override { RemoveListeners(); }

private:
    void OnCoinsUpdated();
    void RemoveListeners();

    DungeonState* _dungeon = nullptr;
    engine::EventToken _coinsToken{};
};

} // namespace game
