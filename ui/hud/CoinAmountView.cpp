#include "ui/hud/CoinAmountView.h"

#include "engine/SceneObject.h"
#include "engine/text/TextGraphic.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "ui/chrome/StylizedPing.h"

#include <string>

namespace game
{

void CoinAmountView::SetupListeners()
{
    RemoveListeners();
    if (DungeonState* dungeon = CurrentRun::Dungeon())
    {
        _dungeon = dungeon;
        _coinsToken = dungeon->CoinsUpdated.Subscribe([this](int) { OnCoinsUpdated(); });
    }
    if (engine::TextGraphic* text = CoinAmount.Get())
    {
        text->SetText("0");
    }
}

void CoinAmountView::Sync()
{
    engine::TextGraphic* text = CoinAmount.Get();
    if (text == nullptr)
    {
        return;
    }
    const DungeonState* dungeon = CurrentRun::Dungeon();
    text->SetText(dungeon != nullptr ? std::to_string(dungeon->Gold) : std::string());
}

void CoinAmountView::OnCoinsUpdated()
{
    if (engine::TextGraphic* text = CoinAmount.Get())
    {
        if (StylizedPing* ping = StylizedPing::Create())
        {
            ping->SetColor(engine::Color::White())
                .SetScale(PING_SCALE)
                .ShowOver(text->Object(), true);
        }
    }
    Sync();
}

void CoinAmountView::RemoveListeners()
{
    // The dungeon the counter followed may be gone: only the current one is still there to
    // leave.
    if (_dungeon != nullptr && _dungeon == CurrentRun::Dungeon())
    {
        _dungeon->CoinsUpdated.Unsubscribe(_coinsToken);
    }
    _dungeon = nullptr;
    _coinsToken = {};
}

} // namespace game
