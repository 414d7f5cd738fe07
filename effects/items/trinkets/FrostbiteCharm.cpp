#include "effects/items/trinkets/FrostbiteCharm.h"

#include "core/View.h"
#include "effects/base/EffectContext.h"
#include "effects/items/ActionSupport.h"
#include "model/BattleState.h"
#include "model/Board.h"
#include "model/Buff.h"
#include "model/Catalogue.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/Monster.h"
#include "presenters/ActionViews.h"

#include <memory>

namespace game
{

FrostbiteCharm::FrostbiteCharm() = default;

FrostbiteCharm::~FrostbiteCharm() = default;

Effect::TileList FrostbiteCharm::ValidTargets() const
{
    return actions::BoardMonstersWhere([](const Monster& monster)
                                       { return !monster.IsBoss && monster.IsFrozen(); });
}

bool FrostbiteCharm::Apply(game::Tile* target)
{
    Monster* monster = target != nullptr ? target->AsMonster() : nullptr;
    DungeonState* dungeon = CurrentRun::Dungeon();
    if (monster == nullptr || dungeon == nullptr || dungeon->Board == nullptr)
    {
        return monster != nullptr;
    }
    // The board's cell may be the monster's last owner.
    const std::shared_ptr<game::Tile> kept = KeepAlive(target);
    Board& board = *dungeon->Board;
    const int index = board.IndexOfTile(target);
    const std::shared_ptr<Monster> skeleton = Catalogue::Get().MonsterById(
        SKELETON_ID, GetTile() != nullptr ? GetTile()->Provider : nullptr);
    if (skeleton == nullptr || index < 0)
    {
        return true;
    }
    View* view = monster->GetView();
    for (const auto& buff : monster->SafeBuffList())
    {
        buff->Remove();
    }
    board.AddTile(skeleton, index);
    // The monster's figure is redrawn as the skeleton rather than replaced: the view shows the
    // skeleton from now on, and keeps nothing of the monster that is about to go.
    monster->SetView(nullptr);
    if (view != nullptr)
    {
        view->Attach(skeleton.get());
    }
    if (dungeon->Battle != nullptr && dungeon->Battle->Monster == monster)
    {
        dungeon->Battle->Monster = skeleton.get();
        board.SelectedTile = skeleton.get();
        skeleton->AttackIndex = 0;
        if (!skeleton->Attacks.empty())
        {
            skeleton->SyncCurrentAttack();
        }
        ActionViews::Get().SyncAttackBubble(*skeleton);
    }
    return true;
}

} // namespace game
