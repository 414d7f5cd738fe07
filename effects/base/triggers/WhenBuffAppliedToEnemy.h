#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game
{

// Applies its child to a monster that receives a buff of the given id, or of one of the given ids;
// with no id at all it never fires.
class WhenBuffAppliedToEnemy final : public TriggerEffect
{
public:
    WhenBuffAppliedToEnemy();
    explicit WhenBuffAppliedToEnemy(std::shared_ptr<Effect> onTriggerEffect);
    WhenBuffAppliedToEnemy(std::string buffId, std::shared_ptr<Effect> onTriggerEffect);
    WhenBuffAppliedToEnemy(std::vector<std::string> buffIds,
                           std::shared_ptr<Effect> onTriggerEffect);
    ~WhenBuffAppliedToEnemy() override;

    void Describe(engine::ObjectMapper& mapper);

    std::string BuffId;
    std::optional<std::vector<std::string>> BuffIds;

private:
    void Listen();
};

} // namespace game
