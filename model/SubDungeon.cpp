#include "model/SubDungeon.h"

#include "core/GlobalProvider.h"
#include "model/Catalogue.h"
#include "model/Effect.h"
#include "model/Monster.h"
#include "model/Processor.h"
#include "model/Reward.h"
#include "model/RunSaveFields.h"
#include "model/Tile.h"
#include "rules/DungeonUtil.h"

namespace game
{

SubDungeon::SubDungeon()
{
    IconPath = MAP_ICON_DUNGEON;
}

SubDungeon::~SubDungeon() = default;

void SubDungeon::Describe(engine::ObjectMapper& mapper)
{
    mapper.Field("Id", Id);
    mapper.Field("IconPath", IconPath);
    mapper.Field("IsCompleted", IsCompleted);
    if (mapper.Field("Rewards", Rewards) && mapper.IsReading())
    {
        RejectEmptyPlaces(Rewards, "Rewards");
    }
}

void SubDungeon::Visit()
{
    DungeonUtil::BeginTasks();
}

void SubDungeon::AddMonster(const std::string& monsterId, int quantity)
{
    for (int i = 0; i < quantity; ++i)
    {
        std::shared_ptr<Monster> monster =
            Catalogue::Get().MonsterById(monsterId, &GlobalProvider::Provider());
        if (monster != nullptr)
        {
            Deck.AddCard(monster);
        }
    }
}

Monster* SubDungeon::Boss() const
{
    for (const auto& card : Deck.Cards())
    {
        Monster* monster = card != nullptr ? card->AsMonster() : nullptr;
        if (monster != nullptr && monster->IsBoss)
        {
            return monster;
        }
    }
    return nullptr;
}

} // namespace game
