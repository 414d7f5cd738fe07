#include "effects/items/presentation/HideView.h"
#include "effects/items/presentation/MeltTile.h"
#include "effects/items/presentation/NotifyTileUsed.h"
#include "effects/items/presentation/PlaySoundOnAcquired.h"
#include "effects/items/presentation/PlaySoundOnBlock.h"
#include "effects/items/presentation/PlaySoundOnTarget.h"
#include "effects/items/presentation/PlaySoundOnUse.h"
#include "effects/items/presentation/ScreenShake.h"
#include "effects/items/presentation/ShowFxOnHero.h"
#include "effects/items/presentation/ShowFxOnSelf.h"
#include "effects/items/presentation/ShowFxOnTarget.h"
#include "effects/items/presentation/ShowSpinningSpriteOnTarget.h"
#include "effects/items/presentation/ShowSpinningSprites.h"
#include "effects/items/presentation/SyncTopBar.h"
#include "model/DungeonState.h"
#include "tests/content/ActionTestSupport.h"
#include "tests/content/RecordingViews.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game::testing
{
namespace
{

class UsedTileListener final : public Effect
{
public:
    void OnTileUsed(game::Tile* tileUsed) override { heard.push_back(tileUsed->Id); }
    std::vector<std::string> heard;
};

class FixedTile final : public IProvidesValue<std::shared_ptr<Tile>>
{
public:
    explicit FixedTile(std::shared_ptr<Tile> tile) : _tile(std::move(tile)) {}
    std::shared_ptr<Tile> Value() const override { return _tile; }

private:
    std::shared_ptr<Tile> _tile;
};

class PresentationEffectTest : public RunFixture
{
protected:
    RecordingViews views;
};

TEST_F(PresentationEffectTest, EachEffectShowsWhatItNames)
{
    auto target = MonsterWithHp("Rat", 5);
    struct Case
    {
        const char* name;
        std::shared_ptr<Effect> effect;
        std::function<void(Effect&)> use;
        std::vector<std::string> shown;
    };
    const auto plain = [](Effect& e) { e.Apply(); };
    const auto onTarget = [target](Effect& e) { ApplyWithTarget(&e, target.get()); };
    const std::vector<Case> cases{
        {"fx on its own card",
         std::make_shared<ShowFxOnSelf>("stab"),
         plain,
         {"fx stab on Dagger"}},
        {"fx on the target", std::make_shared<ShowFxOnTarget>("ice"), onTarget, {"fx ice on Rat"}},
        {"fx on the provided tile",
         std::make_shared<ShowFxOnTarget>("ice", std::make_shared<FixedTile>(target)),
         plain,
         {"fx ice on Rat"}},
        {"fx without a target or provider", std::make_shared<ShowFxOnTarget>("ice"), plain, {}},
        {"fx on the hero", std::make_shared<ShowFxOnHero>("smite"), plain, {"fx smite on hero"}},
        {"coins from its card",
         std::make_shared<ShowSpinningSprites>(3),
         plain,
         {"spin 3 coin from Dagger"}},
        {"a coin from the target",
         std::make_shared<ShowSpinningSpriteOnTarget>(),
         onTarget,
         {"spin 1 coin from Rat"}},
        {"a shake", std::make_shared<ScreenShake>(), plain, {"shake 2"}},
        {"the top bar", std::make_shared<SyncTopBar>(), plain, {"top bar"}},
        {"hiding the target", std::make_shared<HideView>(), onTarget, {"hide Rat"}},
        {"melting the target", std::make_shared<MeltTile>(), onTarget, {"melt Rat"}},
        {"melting a ghost of an id",
         std::make_shared<MeltTile>("Skeleton"),
         plain,
         {"melt ghost Skeleton over Dagger"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        views.journal.clear();
        auto carrier = ItemWith("Dagger", ItemType::Attack, {c.effect});
        c.use(*c.effect);
        EXPECT_EQ(views.journal, c.shown);
    }
}

TEST_F(PresentationEffectTest, SoundsPlayOncePerUseAndPerTarget)
{
    auto onTarget = std::make_shared<PlaySoundOnTarget>("event:/hit");
    auto onUse = std::make_shared<PlaySoundOnUse>("event:/use");
    auto onAcquired = std::make_shared<PlaySoundOnAcquired>("event:/get");
    auto onBlock = std::make_shared<PlaySoundOnBlock>("event:/clang");
    auto carrier = ItemWith("Shield", ItemType::Armor, {onTarget, onUse, onAcquired, onBlock});
    for (int i = 0; i < 3; ++i)
    {
        ApplyWithTarget(onTarget.get(), MonsterWithHp("Rat", 5).get());
    }
    onTarget->Apply();
    carrier->ApplyEffects();
    onAcquired->OnThisTileAcquired();
    onBlock->PlayImpactSound();
    EXPECT_EQ(views.CountSound("event:/hit"), 5);
    EXPECT_EQ(views.CountSound("event:/use"), 1);
    EXPECT_EQ(views.CountSound("event:/get"), 1);
    EXPECT_EQ(views.CountSound("event:/clang"), 1);
}

TEST_F(PresentationEffectTest, AUsedTileIsAnnouncedToTheDungeonWideEffects)
{
    auto listener = std::make_shared<UsedTileListener>();
    Dungeon().GlobalEffects.push_back(listener);
    auto notify = std::make_shared<NotifyTileUsed>();
    auto carrier = AbilityWith("Drum", {notify});
    notify->Apply();
    EXPECT_EQ(listener->heard, std::vector<std::string>{"Drum"});
}

} // namespace
} // namespace game::testing
