#pragma once

#include "effects/base/TriggerEffect.h"

#include <memory>
#include <string>

namespace game
{

// Applies its child after a transformation into its form, or into any form when it names none.
class WhenTransform final : public TriggerEffect
{
public:
    WhenTransform();
    explicit WhenTransform(std::shared_ptr<Effect> onTriggerEffect);
    WhenTransform(std::string formId, std::shared_ptr<Effect> onTriggerEffect);
    ~WhenTransform() override;

    void Describe(engine::ObjectMapper& mapper);
    void OnTransformed(Provider* context, const std::string& formId) override;

private:
    std::string _formId;
};

} // namespace game
