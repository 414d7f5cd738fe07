#include "effects/items/companion/Vido.h"

#include "audio/Sounds.h"
#include "effects/items/drafts/DraftCard.h"
#include "effects/items/minions/MinionSupport.h"
#include "engine/Log.h"
#include "model/Belt.h"
#include "model/Companion.h"
#include "model/Tile.h"
#include "text/StringResource.h"
#include "text/strings/Yorwen.h"

#include <algorithm>
#include <memory>

namespace game
{
namespace
{

constexpr int DRAFT_SIZE = 3;
constexpr int DRAFT_MAX_HP_BONUS = 1;

// Puts the picked pet ability into the companion's first free slot. The tier ability that was
// paid for has normally left its slot by then; with none free the pick cannot be placed.
void PlaceInCompanionBelt(const std::weak_ptr<game::Tile>& companionTile, game::Tile* picked)
{
    const auto held = companionTile.lock();
    Companion* companion = minions::AsCompanion(held.get());
    if (companion == nullptr || picked == nullptr)
    {
        return;
    }
    Belt& belt = companion->OwnBelt();
    const int slot = belt.FindFirstEmptySlot();
    if (slot < 0)
    {
        engine::Log::Error("Vido: the companion's belt is full, so " + picked->Id +
                           " is not placed");
        return;
    }
    belt.SetTileAt(slot, picked->shared_from_this());
    belt.SyncTiles();
}

} // namespace

Vido::Vido() = default;

Vido::~Vido() = default;

std::vector<std::string> Vido::PetCardsForLevel(int level)
{
    switch (level)
    {
    case 1:
        return {"Crush", "Roar", "ThickHide"};
    case 2:
        return {"ShakeItOff", "Trample", "Rush"};
    case 3:
        return {"Swipe", "MinionTaunt", "Pounce"};
    default:
        return {};
    }
}

void Vido::OnLevelUp()
{
    const Companion* companion = minions::AsCompanion(GetTile());
    if (companion == nullptr)
    {
        return;
    }
    const std::vector<std::string> ids = PetCardsForLevel(companion->Level);
    if (!ids.empty())
    {
        DraftNewPetCard(ids);
    }
}

void Vido::DraftNewPetCard(const std::vector<std::string>& ids)
{
    game::Tile* companion = GetTile();
    if (companion == nullptr)
    {
        return;
    }
    const std::vector<std::string> firstThree(
        ids.begin(), ids.begin() + std::min<std::ptrdiff_t>(DRAFT_SIZE, std::ssize(ids)));
    auto draft = std::make_shared<DraftCard>(firstThree);
    const std::weak_ptr<game::Tile> owner = companion->weak_from_this();
    draft->SetCustomConfirmSfx(Sounds::VIDO_LEVELUP_CHOOSE_ABILITY);
    draft->SetOnTakeTileAction([owner](game::Tile* picked)
                               { PlaceInCompanionBelt(owner, picked); });
    draft->SetTile(companion);
    draft->Apply();
}

std::string Vido::Description() const
{
    const Companion* companion = minions::AsCompanion(GetTile());
    if (companion == nullptr)
    {
        return {};
    }
    using Texts = StringResource::Yorwen;
    const int level = companion->Level;
    const std::string ability =
        level == 1 || level < 0 || level > Companion::MAX_LEVEL
            ? Texts::PetAttack
            : StringResource::Format(Texts::DraftAPetCard, DRAFT_MAX_HP_BONUS);
    return StringResource::Format(Texts::VidoBaseDescription, ability, companion->CurrentXp,
                                  companion->XpToLevelUp);
}

} // namespace game
