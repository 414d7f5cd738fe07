#include "effects/base/selectors/CursesOnBoard.h"

#include "core/GlobalProvider.h"
#include "core/Provider.h"
#include "effects/base/EffectContext.h"
#include "effects/base/selectors/SelectorSupport.h"
#include "model/Tile.h"

namespace game
{

CursesOnBoard::CursesOnBoard() = default;

CursesOnBoard::~CursesOnBoard() = default;

Effect::TileList CursesOnBoard::ValidTargets() const
{
    const Provider* provider = ProviderOf(GetTile());
    if (provider == nullptr)
    {
        provider = &GlobalProvider::Provider();
    }
    return selection::OnBoardWhere(provider->GetBoard(),
                                   [](const game::Tile& tile) { return tile.IsCurse; });
}

} // namespace game
