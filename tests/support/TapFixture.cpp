#include "tests/support/TapFixture.h"

#include "content/CatalogueTables.h"
#include "core/DebounceHelper.h"
#include "core/Stat.h"
#include "model/Ability.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/BattleState.h"
#include "model/DungeonState.h"
#include "model/GameState.h"
#include "model/Item.h"
#include "presenters/ToastPresenter.h"
#include "presenters/headless/HeadlessToastPresenter.h"
#include "rules/Numbers.h"
#include "rules/ProcessorPipeline.h"
#include "rules/processors/PostGravityProcessor.h"
#include "tasks/ExhaustTileTask.h"
#include "tasks/SelectTileInBeltTask.h"

#include <chrono>
#include <utility>

namespace game::testing
{
namespace
{

// A button that does nothing on screen: the test presses it through the support.
class SilentButton final : public Effect
{
};

class RecordingToasts final : public HeadlessToastPresenter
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

} // namespace

void TapSupport::ShowValidTargets(const Effect::TileList& targets)
{
    offered.clear();
    for (const auto& tile : targets)
    {
        offered.push_back(tile->Id);
    }
}

void TapSupport::MarkTarget(Tile& target, std::function<void(Tile*)> onTargeted)
{
    taps[target.Guid] = std::move(onTargeted);
}

void TapSupport::ExhaustTile(Tile& tile, Belt* belt, const std::string& channel)
{
    ExhaustTileTask::Execute(&tile, belt, channel);
}

std::shared_ptr<Effect> TapSupport::MakeConfirmation(std::function<void()> afterActivate)
{
    battleButton = std::move(afterActivate);
    return std::make_shared<SilentButton>();
}

void TapFixture::SetUp()
{
    SteppedRunFixture::SetUp();
    SetSettleLimit(20.0);
    DebounceHelper::Instance().Forget();
    DebounceHelper::Instance().SetClock(clock);
    support = std::make_shared<TapSupport>();
    TargetedEffect::SetSupport(support);
    ToastPresenter::Slot::Install(std::make_unique<RecordingToasts>(&toasts));
    Meta().Rng = engine::Random(11);
    ProcessorPipeline::Instance().AddProcessor(std::make_shared<PostGravityProcessor>());
    TheHero().Attack = std::make_unique<Stat>(1);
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

void TapFixture::TearDown()
{
    SteppedRunFixture::TearDown();
    TargetedEffect::SetSupport(nullptr);
    ToastPresenter::Slot::Install(nullptr);
    DebounceHelper::Instance().SetClock(engine::MonotonicClock::System());
    DebounceHelper::Instance().Forget();
}

TileFactory::Builder TapFixture::CatalogueBuilder(const std::string& id) const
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

std::shared_ptr<Tile> TapFixture::MonsterOf(int hp, const std::vector<int>& blows, bool isBoss)
{
    auto monster = std::make_shared<Monster>();
    monster->Hp = std::make_unique<Stat>(hp);
    monster->IsBoss = isBoss;
    for (const int blow : blows)
    {
        auto attack = std::make_shared<Attack>();
        attack->SetName("Hit").AddDetail(AttackDetail::Attack(blow));
        monster->Attacks.push_back(attack);
    }
    return monster;
}

std::shared_ptr<Tile> TapFixture::ItemOf(ItemType type, int durability)
{
    auto item = std::make_shared<Item>();
    item->ItemType = type;
    item->Durability = std::make_unique<Stat>(durability);
    return item;
}

std::shared_ptr<Tile> TapFixture::AbilityOf(int cost, bool isCurse)
{
    auto ability = std::make_shared<Ability>();
    ability->Cost = cost;
    ability->IsCurse = isCurse;
    ability->Durability = std::make_unique<Stat>(Numbers::INFINITE);
    return ability;
}

void TapFixture::Fight(Monster& monster)
{
    BeginBattle(monster);
    monster.AttackIndex = 0;
    monster.SyncCurrentAttack();
}

void TapFixture::Select(Tile& tile)
{
    SelectTileInBeltTask::Execute(&tile, &TheBelt(), true);
}

void TapFixture::Tap(Tile& target)
{
    const auto it = support->taps.find(target.Guid);
    ASSERT_NE(it, support->taps.end()) << target.Id << " is not offered as a target";
    const auto tap = it->second;
    tap(&target);
}

void TapFixture::Confirm()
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

void TapFixture::Use(Tile& tile)
{
    Select(tile);
    Confirm();
    Settle();
}

void TapFixture::Use(Tile& tile, Tile& target)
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

} // namespace game::testing
