#pragma once

#include <string>
#include <vector>

namespace engine
{
class Engine;
class SceneObject;
class TextGraphic;
} // namespace engine

namespace game::testing
{

// Texts, then fonts, of the language, for labels to be laid out as a player sees them; false for
// an unknown language, and then nothing changes.
bool UseLanguageTextsAndFonts(engine::Engine& engine, const std::string& id);

// The shown labels whose text does not fit the label's box, each as "name (used size in box size):
// text".
std::vector<std::string> OverflowingLabels(const std::vector<engine::TextGraphic*>& labels);

// The shown labels under the object whose laid-out text runs out of the rectangle they are given,
// stretched or not, each as "name (used size in box size): text". An ideographic stop ending a
// full line hangs past its end, as such lines are set, by up to 0.6 of the font size.
std::vector<std::string> OverflowingSetLabels(engine::SceneObject& root);

// The shown labels that show what a player of the language must never see, each as "name: text":
// markup left unexpanded (a "#word" token, a "card(...)" link, a bare "[Word]"), and, in every
// language but English, an English text of the catalogue whose key the language translates, an
// English template word ("Cancel") or an English hero class ("WARRIOR"). The catalogue must be
// in the language as the game loads it (texts, then the markup expanded).
std::vector<std::string> LeakingLabels(const std::vector<engine::TextGraphic*>& labels,
                                       const std::string& languageId);

// Every text of the object and of all below it, shown or not.
std::vector<engine::TextGraphic*> LabelsUnder(engine::SceneObject& root);

} // namespace game::testing
