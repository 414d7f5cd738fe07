#include "effects/items/board/ConjureTileIntoDeck.h"

#include "core/DelayedAction.h"
#include "core/RunGenerator.h"
#include "core/Timeline.h"
#include "effects/base/EffectContext.h"
#include "effects/items/board/BoardActionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Catalogue.h"
#include "model/Tile.h"
#include "model/TileFilter.h"
#include "presenters/BoardActionViews.h"
#include "presenters/BoardPresenter.h"
#include "rules/DungeonUtil.h"
#include "rules/TileUtil.h"

#include <cmath>
#include <string>
#include <utility>

namespace game
{
namespace
{

bool IsOrigin(engine::Vec3 position)
{
    return position.x == 0.0f && position.y == 0.0f && position.z == 0.0f;
}

// Everything one copy needs once it is queued; the effect itself may be gone by then.
struct Conjuring
{
    std::shared_ptr<IProvidesValue<std::shared_ptr<Tile>>> provider;
    std::shared_ptr<Tile> picked;
    std::shared_ptr<Tile> source;
    int cell = -1;
    bool isIndependent = false;
    bool isSilent = false;
};

// Where the copy appears: a perk's sticker for a tile without a view, the tile's view when it is
// off the board, else the floor of the cell it stood in when the conjuring began. A tile that
// has moved since then conjures from where its view was at the start.
engine::Vec3 SpawnLocation(const Conjuring& conjuring, engine::Vec3 origin)
{
    const BoardPresenter& presenter = BoardPresenter::Get();
    const BoardActionViews& views = BoardActionViews::Get();
    Tile* source = conjuring.source.get();
    engine::Vec3 location{};
    const auto sourceView = source != nullptr ? presenter.TileViewPosition(*source) : std::nullopt;
    if (!sourceView)
    {
        location = source != nullptr ? views.PerkViewPosition(source->Id).value_or(engine::Vec3{})
                                     : engine::Vec3{};
    }
    else if (boardactions::CellOf(source, boardactions::BoardOf(source)) < 0)
    {
        location = *sourceView;
    }
    else
    {
        location = views.FloorCellPosition(conjuring.cell).value_or(*sourceView);
    }
    if (!IsOrigin(origin) && std::trunc(location.x) != std::trunc(origin.x))
    {
        location = origin;
    }
    return location;
}

void ConjureOnce(const Conjuring& conjuring)
{
    std::shared_ptr<Tile> tile =
        conjuring.provider != nullptr ? conjuring.provider->Value() : conjuring.picked;
    if (tile == nullptr)
    {
        return;
    }
    tile->Provider = &boardactions::ContextOf(conjuring.source.get());
    const engine::Vec3 origin =
        conjuring.source != nullptr
            ? BoardPresenter::Get().TileViewPosition(*conjuring.source).value_or(engine::Vec3{})
            : engine::Vec3{};
    Timeline::Instance().QueueAction(
        [conjuring, tile, origin]
        {
            if (DungeonUtil::IsCurrentDungeonCompleted())
            {
                return;
            }
            TileUtil::DoSpawnCardWithFxSequence(tile, SpawnLocation(conjuring, origin),
                                                conjuring.isIndependent, conjuring.isSilent);
        });
}

} // namespace

ConjureTileIntoDeck::ConjureTileIntoDeck() = default;

ConjureTileIntoDeck::ConjureTileIntoDeck(std::string specificTileId,
                                         std::shared_ptr<TileFilter> tileFilter, int quantity,
                                         float delay, bool isIndependent, bool isSilent)
    : _specificTileId(std::move(specificTileId)), _tileFilter(std::move(tileFilter)),
      _quantity(quantity), _delay(delay), _isIndependent(isIndependent), _isSilent(isSilent)
{
}

ConjureTileIntoDeck::ConjureTileIntoDeck(
    std::shared_ptr<IProvidesValue<std::shared_ptr<game::Tile>>> tileProvider, int quantity,
    float delay, bool isIndependent)
    : TileProvider(std::move(tileProvider)), _quantity(quantity), _delay(delay),
      _isIndependent(isIndependent)
{
}

ConjureTileIntoDeck::~ConjureTileIntoDeck() = default;

std::shared_ptr<Effect> ConjureTileIntoDeck::ForDeadMonsterCandidate(const std::string& tileId)
{
    return std::make_shared<ConjureTileIntoDeck>(tileId, nullptr, 1, 0.1f, true, false);
}

void ConjureTileIntoDeck::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_specificTileId", _specificTileId);
    mapper.Field("_tileFilter", _tileFilter);
    mapper.Field("TileProvider", TileProvider);
    mapper.Field("_quantity", _quantity);
    mapper.Field("_delay", _delay);
    mapper.Field("_isIndependent", _isIndependent);
    mapper.Field("_isSilent", _isSilent);
}

void ConjureTileIntoDeck::Apply()
{
    Apply(nullptr);
}

std::shared_ptr<game::Tile> ConjureTileIntoDeck::PickTile() const
{
    if (!_specificTileId.empty())
    {
        return Catalogue::Get().TileById(_specificTileId, &boardactions::ContextOf(GetTile()));
    }
    if (_tileFilter != nullptr)
    {
        return TileUtil::RandomTile(_tileFilter.get(), RunGenerator());
    }
    return TileProvider != nullptr ? TileProvider->Value() : nullptr;
}

bool ConjureTileIntoDeck::Apply(game::Tile* target)
{
    if (DungeonUtil::IsCurrentDungeonCompleted())
    {
        return false;
    }
    std::shared_ptr<Tile> picked = PickTile();
    // With nothing named, filtered or provided, the tile it is aimed at goes into the deck.
    if (picked == nullptr && target != nullptr)
    {
        picked = target->shared_from_this();
    }
    if (picked == nullptr)
    {
        return false;
    }
    Conjuring conjuring;
    conjuring.provider = TileProvider;
    conjuring.picked = std::move(picked);
    conjuring.source = KeepAlive(GetTile());
    conjuring.cell = boardactions::CellOf(GetTile(), boardactions::BoardOf(GetTile()));
    conjuring.isIndependent = _isIndependent;
    conjuring.isSilent = _isSilent;
    // Delayed conjurings come one after the other on a channel of their own, so that the run's
    // saves wait for them and a run left before they come does not pass them on.
    const std::string channel =
        (conjuring.source != nullptr ? conjuring.source->Guid : std::string()) + "/conjure";
    for (int i = 0; i < _quantity; ++i)
    {
        if (_delay != 0.0f)
        {
            DelayedAction([conjuring] { ConjureOnce(conjuring); }, i == 0 ? _delay : 0.1f)
                .Queue(channel, true);
        }
        else
        {
            ConjureOnce(conjuring);
        }
    }
    return true;
}

} // namespace game
