/*
 * Copies catalogue texts into the labels that a screen has marked. The component overload asks the
 * screen for its table of fields and passes it on with the object's name; the span overload looks
 * up each mark with Find and sets the label. A label is given a local copy, so a later change to
 * the catalogue does not reach it until Bind runs again.
 */
#include "text/StaticTextBinder.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/text/RichTextLabel.h"
#include "engine/text/TextLabel.h"
#include "text/StringResource.h"

#include <string>

namespace game
{

bool StaticTextBinder::Bind(engine::Component& o)
{
    auto* owner = dynamic_cast<StaticTextOwner*>(&o);
    if (owner == nullptr)
    {
        return true;
    }
    const std::vector<StaticTextField> fields = owner->StaticTextFields();
    return Bind(fields, o.Object().Name());
}

bool StaticTextBinder::Bind(std::span<const StaticTextField> fields, std::string_view objectName)
{
    for (const StaticTextField& field : fields)
    {
        const std::string* found = Find(field.mark);
        // Stays empty when the mark names no text: the label is then blanked and the loop goes on,
        // so the result can still be true.
        std::string text;
        if (found != nullptr)
        {
            text = *found;
        }
        else
        {
            engine::Log::Error("String not found for " + std::string(field.mark.Value) + " on " +
                               std::string(objectName));
        }
        // A null label fails both casts and ends in the error branch.
        if (auto* plain = dynamic_cast<engine::TextLabel*>(field.label))
        {
            plain->SetText(text);
        }
        else if (auto* rich = dynamic_cast<engine::RichTextLabel*>(field.label))
        {
            rich->SetText(text);
        }
        else
        {
            engine::Log::Error("Can't add static text value to something that isn't a UI Text: " +
                               std::string(field.mark.Package) + "." +
                               std::string(field.mark.Value) + " on " + std::string(objectName));
            // Labels before this field keep their new texts; those after it are left untouched.
            return false;
        }
    }
    return true;
}

const std::string* StaticTextBinder::Find(const StaticText& mark)
{
    for (const TextClass& textClass : StringResource::Classes())
    {
        if (textClass.name != mark.Package)
        {
            continue;
        }
        for (const TextEntry& entry : textClass.texts)
        {
            if (entry.key == mark.Value)
            {
                return entry.value;
            }
        }
        // Class names are unique in the catalogue, so no later class can match.
        return nullptr;
    }
    return nullptr;
}

} // namespace game
