#include "content/MonsterBuilder.h"

#include "core/Stat.h"
#include "model/Attack.h"
#include "model/AttackDetail.h"
#include "model/Effect.h"
#include "model/Monster.h"
#include "text/StringResource.h"

#include <algorithm>
#include <utility>

namespace game
{

MonsterBuilder::MonsterBuilder(std::string id) : _monster(std::make_shared<Monster>())
{
    _monster->Id = std::move(id);
}

MonsterBuilder::~MonsterBuilder() = default;

MonsterBuilder::MonsterBuilder(MonsterBuilder&&) noexcept = default;

MonsterBuilder& MonsterBuilder::operator=(MonsterBuilder&&) noexcept = default;

MonsterBuilder& MonsterBuilder::Texts(const std::string& name, const std::string& description,
                                      const std::string& specialDescription,
                                      const std::vector<int>& specialArgs)
{
    _monster->Name = name;
    _monster->Description = description;
    if (specialArgs.empty())
    {
        _monster->SpecialDescription = specialDescription;
    }
    else
    {
        std::vector<std::string> args;
        args.reserve(specialArgs.size());
        for (const int arg : specialArgs)
        {
            args.push_back(std::to_string(arg));
        }
        _monster->SpecialDescription = StringResource::FormatArguments(specialDescription, args);
    }
    return *this;
}

MonsterBuilder& MonsterBuilder::Flavor(const std::string& flavor)
{
    _monster->Flavor = flavor;
    return *this;
}

MonsterBuilder& MonsterBuilder::Boss(const std::string& fancyBossName, const std::string& quote)
{
    _monster->IsBoss = true;
    _monster->FancyBossName = fancyBossName;
    _monster->Quote = quote;
    return *this;
}

MonsterBuilder& MonsterBuilder::Hp(int hp)
{
    _monster->Hp = std::make_unique<Stat>(hp);
    return *this;
}

MonsterBuilder& MonsterBuilder::Armor(int armor)
{
    _monster->Armor = armor;
    return *this;
}

MonsterBuilder& MonsterBuilder::Figure(std::string skeletalAsset, std::string skin)
{
    _monster->SkeletalAsset = std::move(skeletalAsset);
    _monster->Skin = std::move(skin);
    return *this;
}

MonsterBuilder& MonsterBuilder::Impact(AttackType attackType, BodyType bodyType)
{
    _monster->AttackTypeForSfx = attackType;
    _monster->BodyTypeForSfx = bodyType;
    return *this;
}

MonsterBuilder& MonsterBuilder::Sounds(std::string attackSfx, std::string attackVo,
                                       std::string hurtVo, std::string deathVo)
{
    _monster->AttackSfx = std::move(attackSfx);
    _monster->AttackVo = std::move(attackVo);
    _monster->HurtVo = std::move(hurtVo);
    _monster->DeathVo = std::move(deathVo);
    return *this;
}

MonsterBuilder& MonsterBuilder::AppearanceVo(std::string appearanceVo)
{
    _monster->AppearanceVo = std::move(appearanceVo);
    return *this;
}

MonsterBuilder& MonsterBuilder::VoOnSpawned(std::string voOnSpawned)
{
    _monster->VoOnSpawned = std::move(voOnSpawned);
    return *this;
}

MonsterBuilder& MonsterBuilder::AddSpecial(std::shared_ptr<Effect> special)
{
    _monster->AddSpecial(std::move(special));
    return *this;
}

MonsterBuilder& MonsterBuilder::AddUnboundSpecial(std::shared_ptr<Effect> special)
{
    _monster->Specials.push_back(std::move(special));
    return *this;
}

MonsterBuilder& MonsterBuilder::AddEffect(std::shared_ptr<Effect> effect)
{
    _monster->AddEffect(std::move(effect));
    return *this;
}

MonsterBuilder& MonsterBuilder::AddAttack(const std::string& name,
                                          std::vector<std::shared_ptr<AttackDetail>> details,
                                          const MonsterAttackExtras& extras)
{
    for (int copy = 0; copy < std::max(extras.times, 1); ++copy)
    {
        auto attack = std::make_shared<Attack>();
        attack->SetName(name);
        for (const auto& detail : details)
        {
            // The first attack takes the parts as given; each repeat gets equal parts of its own,
            // so that marking one attack's parts as current leaves the others' alone.
            attack->AddDetail(copy == 0 ? detail : std::make_shared<AttackDetail>(*detail));
        }
        if (!extras.primarySound.empty())
        {
            attack->SetPrimarySound(extras.primarySound);
        }
        if (!extras.combatTextSound.empty())
        {
            attack->SetCombatTextSound(extras.combatTextSound);
        }
        _monster->Attacks.push_back(std::move(attack));
    }
    return *this;
}

std::shared_ptr<Tile> MonsterBuilder::Build()
{
    return std::move(_monster);
}

} // namespace game
