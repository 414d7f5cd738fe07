#include "effects/items/board/ShuffleTargetIntoDeck.h"

#include "core/Task.h"
#include "core/Timeline.h"
#include "model/Tile.h"
#include "model/TileExt.h"
#include "presenters/BoardPresenter.h"
#include "rules/TileUtil.h"

#include <memory>

namespace game
{

ShuffleTargetIntoDeck::ShuffleTargetIntoDeck() = default;

ShuffleTargetIntoDeck::~ShuffleTargetIntoDeck() = default;

bool ShuffleTargetIntoDeck::Apply(game::Tile* target)
{
    if (target == nullptr)
    {
        return false;
    }
    std::shared_ptr<Tile> clone = TileExt::Clone(target);
    if (clone == nullptr)
    {
        return false;
    }
    BoardPresenter& presenter = BoardPresenter::Get();
    presenter.HideTileView(*clone);
    presenter.ReleaseTileView(*clone);
    const engine::Vec3 position = presenter.TileViewPosition(*target).value_or(engine::Vec3{});
    // The conjuring waits for whatever is queued before it, and holds "main" until the copy is
    // in the deck.
    Timeline::Instance().QueueAction(
        [clone, position]
        {
            auto conjuring = std::make_shared<Task>();
            conjuring->SetAction(
                [clone, position](Task& self)
                {
                    const std::shared_ptr<Task> keep = self.shared_from_this();
                    TileUtil::StartSpawnCardAndAddItToDeck(clone, position, 0.3f,
                                                           [keep] { keep->NotifyCompletion(); });
                });
            Timeline::Instance().QueueAction(conjuring);
        });
    return true;
}

} // namespace game
