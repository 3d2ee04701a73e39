/*
 * Builds the Markdown text of the level writing guide in one string stream, from top to bottom.
 * Fixed prose on the file format and its fields comes first, then the word lists, which are read
 * from the content vocabularies at the moment of the call. The class table is split in two: the
 * inspection classes end the main word list, and the choice classes go into a closing section
 * written by a helper on the same stream. Nothing is cached and no file is written, so the caller
 * decides where the text goes.
 */
#include "game/content/levels/LevelGuide.h"

#include <sstream>
#include <vector>

#include "game/content/Icons.h"
#include "game/content/InspectionLevels.h"
#include "game/content/choice/ChoiceArt.h"
#include "game/content/choice/ChoiceCast.h"
#include "game/content/choice/ChoiceProps.h"
#include "game/content/choice/ChoiceStages.h"
#include "game/content/levels/LevelCasts.h"
#include "game/content/levels/LevelClasses.h"
#include "game/content/levels/LevelScenes.h"
#include "game/content/levels/RuleMeanings.h"

namespace {

// Each word is set in backticks and a comma goes before every word but the first, so two words a
// and b become two quoted words with one comma between them. An empty list gives an empty string,
// and its bullet then ends right after the label.
std::string Words(const std::vector<std::string>& words) {
    std::string line;
    for (size_t i = 0; i < words.size(); ++i) line += (i ? ", `" : "`") + words[i] + "`";
    return line;
}

// The built-in choice levels are records of the level table, not level files; their words
// are here for whoever writes one.
void ChoiceWords(std::ostringstream& out) {
    // LevelGuide lists the rows for which IsChoice is false. The two filters must stay opposites
    // so that each class lands in exactly one list.
    std::vector<std::string> classes;
    for (const LevelClass& row : LevelClasses())
        if (row.IsChoice()) classes.push_back(std::string(row.name));
    // The leading line break matters: the bullet written before this ends with a single one, and
    // the second makes the blank line that sets the heading apart from the list.
    out << "\n## Words of a choice level\n\n"
        << "The choice levels are records of kind `choice` in "
           "`game/content/levels/levels.json`, not level files. What their stage, cast, props, "
           "cues, emojis and answer pictures may name:\n\n"
        << "- Stage sets: " << Words(choice_stages::StageSets().Words()) << "\n"
        << "- Roles: " << Words(choice_cast::Roles().Words()) << "\n"
        << "- Faces: " << Words(choice_art::Faces().Words()) << "\n"
        << "- Clips: " << Words(choice_cast::Clips().Words()) << "\n"
        << "- Prop kinds: " << Words(choice_props::PropKinds().Words()) << "\n"
        << "- Emojis: " << Words(choice_art::Emojis().Words()) << "\n"
        << "- Answer pictures: " << Words(choice_art::AnswerPictures().Words()) << "\n"
        << "- Classes: " << Words(classes)
        << " (a level without steps of its own leaves `class` out and plays as the plain "
           "choice level)\n";
}

}  // namespace

// The output has to stay the same for the same vocabularies, because the text itself says a test
// compares it with the stored guide. A changed sentence here, or a new word in a vocabulary, means
// the stored guide must be made again.
std::string LevelGuide() {
    std::ostringstream out;
    // The limits in this prose are typed by hand, unlike the word lists. If kMaxLevelFileBytes or
    // the queue of eight changes, the 64 KiB, the places 0 to 7 and the counts of eight must be
    // changed here too.
    out << "# Writing a level\n\n"
        << "<!-- Made by `gatewatch --level-guide` from the game's vocabularies; a test keeps "
           "this file the same as what it prints. -->\n\n"
        << "A level file holds one inspection level: one JSON object in the format of the "
           "records of `game/content/levels/levels.json`. Put it in the folder `levels/` of "
           "the data folder with a name of letters, digits, spaces, dots, dashes and "
           "underscores ending in `.json` (at most 64 KiB); it joins the level grid after "
           "the built-in levels, in file-name order. `gatewatch --level FILE` plays a file "
           "at once and `gatewatch --check-content FILE...` checks files. A file that fails "
           "the check is left out, and its cell in the grid says why.\n\n"
        << "Two examples that the tests check: `docs/examples/mirror-hall.json` and "
           "`docs/examples/fever-check.json`.\n\n"
        << "## Fields\n\n"
        << "- `kind`: `inspection`.\n"
        << "- `class`: a name of your own, or one of the classes below for a level with a "
           "tool, a reading or a swapped photo.\n"
        << "- `rule`: the sentence on the rule board.\n"
        << "- `sign`: `allowed` or `forbidden`.\n"
        << "- `admit`: exactly one of `{\"only\": [...]}`, `{\"allBut\": [...]}` and "
           "`{\"flagged\": [...]}` (a tool level: those whose mark is set at the start), "
           "naming visitors by their place in the queue, 0 to 7.\n"
        << "- `icon`: the rule icon.\n"
        << "- `meaning`: what the rule means for a visitor; the check holds every visitor "
           "against it. Two meanings joined by ` and ` mean both.\n"
        << "- `names`: eight names, or the name of a shared list (`A`, `B`, `C`, `D`).\n"
        << "- `readings`: optional, eight readings (`\"36.6℃\"`, `\"18\"`) for a reading "
           "class.\n"
        << "- `props`: optional, the level's own props.\n"
        << "- `visitors`: eight looks, each its species with a seed for an everyday mix "
           "(`{\"person\": 30}`) or `true` for the plain defaults, then traits: "
           "`{\"cat\": 5, \"skin\": \"grey fur\", \"hat\": 2, \"with\": [\"glasses\"]}`. "
           "A `photo` trait holds another look: the ID card shows that face.\n\n"
        << "## Words\n\n";
    // The look lists and their labels both come from LookWords, so a kind of look word added there
    // gets its own bullet without an edit here.
    for (const auto& [what, words] : LookWords())
        out << "- Look " << what << ": " << Words(words) << "\n";
    out << "- Rule icons: " << Words(icons::RuleIcons().Words()) << "\n"
        << "- Rule meanings: " << Words(RuleMeanings().Words()) << "\n"
        << "- Props: " << Words(LevelPropSets().Words()) << "\n";
    std::vector<std::string> classes;
    for (const LevelClass& row : LevelClasses())
        if (!row.IsChoice()) classes.push_back(std::string(row.name));
    out << "- Classes with a tool, a reading or a swapped photo: " << Words(classes) << "\n";
    // This goes last because it opens a heading of its own; a bullet written after it would read
    // as one of the choice level words.
    ChoiceWords(out);
    return out.str();
}
