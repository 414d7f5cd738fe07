#include "effects/items/companion/AddCompanionXp.h"

#include "core/Timeline.h"
#include "effects/items/ActionSupport.h"
#include "effects/items/minions/MinionSupport.h"
#include "engine/json/ObjectMapping.h"
#include "model/Companion.h"
#include "model/ProviderShortcuts.h"
#include "presenters/MinionViews.h"
#include "rules/ActiveHeroManager.h"
#include "text/StringResource.h"
#include "text/strings/Yorwen.h"

#include <memory>

namespace game
{
namespace
{

constexpr int XP_TEXT_SIZE = 200;

} // namespace

AddCompanionXp::AddCompanionXp() = default;

AddCompanionXp::AddCompanionXp(int amount) : _amount(amount) {}

AddCompanionXp::~AddCompanionXp() = default;

void AddCompanionXp::Describe(engine::ObjectMapper& mapper)
{
    Effect::Describe(mapper);
    mapper.Field("_amount", _amount);
}

void AddCompanionXp::Apply()
{
    if (Companion* companion = minions::FirstCompanionIn(minions::HeroBeltOf(GetTile())))
    {
        Apply(*companion, _amount);
    }
}

void AddCompanionXp::Apply(Companion& companion, int amount)
{
    companion.CurrentXp += amount;
    const std::weak_ptr<Tile> weakCompanion = companion.weak_from_this();
    const std::string text = StringResource::Format(StringResource::Yorwen::PlusXp, amount);
    Timeline::Instance().QueueAction(
        [weakCompanion, text]
        {
            const auto held = weakCompanion.lock();
            Companion* target = minions::AsCompanion(held.get());
            Unit* over = nullptr;
            Unit* active = ActiveHeroManager::Instance().ActiveUnit;
            if (target != nullptr && ProviderBattle(target->Provider) != nullptr &&
                active == static_cast<Unit*>(target))
            {
                over = active;
            }
            else if (target != nullptr && actions::CurrentBelt() == actions::DungeonBelt())
            {
                over = target;
            }
            MinionViews::Get().FloatText(text, XP_TEXT_SIZE, over);
        });
    if (companion.Level < Companion::MAX_LEVEL && companion.CurrentXp >= companion.XpToLevelUp)
    {
        companion.CurrentXp -= companion.XpToLevelUp;
        companion.LevelUp();
    }
}

} // namespace game
