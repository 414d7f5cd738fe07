#include "tests/abilities/AbilityFixture.h"

#include "content/CatalogueTables.h"
#include "core/DebounceHelper.h"
#include "core/Stat.h"
#include "core/Timeline.h"
#include "effects/items/block/AddBlock.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/CurrentRun.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Item.h"
#include "model/RunSave.h"
#include "presenters/ToastPresenter.h"
#include "rules/BeltManager.h"
#include "rules/Numbers.h"
#include "rules/ProcessorPipeline.h"
#include "rules/processors/PostGravityProcessor.h"
#include "tasks/AddTileToBeltFromBoardTask.h"
#include "tasks/ExhaustTileTask.h"
#include "tasks/SelectTileInBeltTask.h"

#include <chrono>
#include <span>
#include <utility>

namespace game::testing
{
namespace
{

// A button that does nothing on screen: the test presses it through the support.
class SilentButton final : public Effect
{
};

class RecordingToasts final : public ToastPresenter
{
public:
    explicit RecordingToasts(std::vector<std::string>* toasts) : _toasts(toasts) {}
    void ShowError(const std::string& message, double /*seconds*/) override
    {
        _toasts->push_back(message);
    }

private:
    std::vector<std::string>* _toasts;
};

std::shared_ptr<Tile> MonsterOf(int hp, int blow, bool isBoss = false)
{
    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(hp);
    monster->IsBoss = isBoss;
    auto attack = std::make_shared<Attack>();
    attack->SetName("Hit").AddDetail(AttackDetail::Attack(blow));
    monster->Attacks.push_back(attack);
    return monster;
}

std::shared_ptr<Tile> ItemOf(ItemType type, int durability)
{
    auto item = std::make_shared<Item>();
    item->ItemType = type;
    item->Durability = std::make_unique<Stat>(durability);
    return item;
}

std::shared_ptr<Tile> AbilityOf(int cost, bool isCurse = false)
{
    auto ability = std::make_shared<Ability>();
    ability->Cost = cost;
    ability->IsCurse = isCurse;
    ability->IsReplaceable = !isCurse;
    ability->Durability = std::make_unique<Stat>(Numbers::INFINITE);
    return ability;
}

// The catalogue's own builder of the id, or none.
TileFactory::Builder CatalogueBuilder(const std::string& id)
{
    for (const auto& table : AllTileTables())
    {
        for (const TileBuilderEntry& entry : table)
        {
            if (entry.id == id)
            {
                return entry.build;
            }
        }
    }
    return {};
}

} // namespace

void AbilityTapSupport::ShowValidTargets(const Effect::TileList& targets)
{
    offered.clear();
    for (const auto& tile : targets)
    {
        offered.push_back(tile->Id);
    }
}

void AbilityTapSupport::MarkTarget(Tile& target, std::function<void(Tile*)> onTargeted)
{
    taps[target.Guid] = std::move(onTargeted);
}

void AbilityTapSupport::ExhaustTile(Tile& tile, Belt* belt, const std::string& channel)
{
    ExhaustTileTask::Execute(&tile, belt, channel);
}

std::shared_ptr<Effect> AbilityTapSupport::MakeConfirmation(std::function<void()> afterActivate)
{
    battleButton = std::move(afterActivate);
    return std::make_shared<SilentButton>();
}

void AbilityFixture::SetUp()
{
    SteppedRunFixture::SetUp();
    SetSettleLimit(20.0);
    DebounceHelper::Instance().Forget();
    DebounceHelper::Instance().SetClock(clock);
    support = std::make_shared<AbilityTapSupport>();
    TargetedEffect::SetSupport(support);
    ToastPresenter::Slot::Install(std::make_unique<RecordingToasts>(&toasts));
    Meta().Rng = engine::Random(11);
    ProcessorPipeline::Instance().AddProcessor(std::make_shared<PostGravityProcessor>());
    TheHero().Attack = std::make_unique<Stat>(1);

    standIns["Rat"] = [] { return MonsterOf(3, 2); };
    standIns["Ogre"] = [] { return MonsterOf(8, 4); };
    standIns["Brute"] = [] { return MonsterOf(12, 1); };
    standIns["Boss"] = [] { return MonsterOf(20, 5, true); };
    standIns["Sword"] = [] { return ItemOf(ItemType::Attack, 3); };
    standIns["Bow"] = [] { return ItemOf(ItemType::Ranged, 3); };
    standIns["Shield"] = []
    {
        auto shield = ItemOf(ItemType::Armor, 3);
        shield->AddEffect(std::make_shared<AddBlock>(3));
        return shield;
    };
    standIns["Potion"] = [] { return ItemOf(ItemType::Potion, 1); };
    standIns["Spark"] = [] { return AbilityOf(3); };
    standIns["Curse"] = [] { return AbilityOf(4, true); };
    TileFactory::SetBuilderLookup(
        [this](const std::string& id) -> TileFactory::Builder
        {
            if (const auto it = standIns.find(id); it != standIns.end())
            {
                return it->second;
            }
            return CatalogueBuilder(id);
        });
}

void AbilityFixture::TearDown()
{
    SteppedRunFixture::TearDown();
    TargetedEffect::SetSupport(nullptr);
    ToastPresenter::Slot::Install(nullptr);
    DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
    DebounceHelper::Instance().Forget();
}

void AbilityFixture::Define(const std::string& id, TileMaker make)
{
    standIns[id] = std::move(make);
}

void AbilityFixture::DefineAbility(const std::string& id, std::function<EffectList()> effects,
                                   int cost, int durability)
{
    standIns[id] = [effects = std::move(effects), cost, durability]
    {
        auto ability = std::make_shared<Ability>();
        ability->Cost = cost;
        ability->Durability = std::make_unique<Stat>(durability);
        for (const auto& effect : effects())
        {
            ability->AddEffect(effect);
        }
        return ability;
    };
}

void AbilityFixture::Fight(Monster& monster)
{
    BeginBattle(monster);
    monster.AttackIndex = 0;
    monster.SyncCurrentAttack();
}

void AbilityFixture::Select(Tile& tile)
{
    SelectTileInBeltTask::Execute(&tile, &TheBelt(), true);
}

void AbilityFixture::Tap(Tile& target)
{
    const auto it = support->taps.find(target.Guid);
    ASSERT_NE(it, support->taps.end()) << target.Id << " is not offered as a target";
    const auto tap = it->second;
    tap(&target);
}

void AbilityFixture::Confirm()
{
    clock.Advance(std::chrono::seconds(2));
    if (support->battleButton)
    {
        const auto press = std::move(support->battleButton);
        support->battleButton = nullptr;
        press();
        return;
    }
    views.PressOnlyButton();
}

void AbilityFixture::Use(Tile& tile)
{
    Select(tile);
    Confirm();
    Settle();
}

void AbilityFixture::Use(Tile& tile, Tile& target)
{
    Select(tile);
    if (Dungeon().Battle != nullptr)
    {
        Confirm();
    }
    else
    {
        Tap(target);
    }
    Settle();
}

void AbilityFixture::Take(Tile& tile)
{
    Timeline::Instance().QueueAction(
        std::make_shared<AddTileToBeltFromBoardTask>(tile.shared_from_this(), false));
    Settle();
}

void AbilityFixture::SaveAndLoad()
{
    CurrentRun::Instance().SaveToFile(true);
    RunSave::Flush();
    ASSERT_TRUE(CurrentRun::Exists());
    Timeline::Instance().ClearQueue();
    CurrentRun::Load();
    ASSERT_NE(CurrentRun::Dungeon(), nullptr);
    // As the set-up of a continued dungeon does.
    BeltManager::Instance().SetCurrentBelt(Dungeon().Belt.get());
}

void AbilityFixture::ClearBelt()
{
    for (const auto& tile : TheBelt().SelectedTiles())
    {
        TheBelt().SelectTile(tile, false);
    }
    TheBelt().Tiles = {};
}

bool AbilityFixture::Holds(const Tile& tile)
{
    return TheBelt().ContainsTile(&tile);
}

} // namespace game::testing
