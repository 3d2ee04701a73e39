/*
 * Turns level files into checked, playable level lists. LoadLevelFolder lists a folder, tests each
 * name, reads the text within a size limit and passes it to ReadLevelRecord, which wraps the
 * single record in a small level table so that it goes through the table's own checks.
 * VerdictFaults then compares the rule's verdicts with the visitors' looks. Failures come back as
 * lines of text, and a level list is handed out only when there are none.
 */
#include "game/content/levels/LevelFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "LevelTableText.h"
#include "game/content/levels/RuleMeanings.h"

namespace {

using Json = nlohmann::json;

// Parsed once, on the first call. Parsing is told not to throw, so a table that can't be parsed
// gives a discarded value, which is not an object and ends up as an empty set of lists.
const Json& GameNameLists() {
    static const Json lists = [] {
        const Json table = Json::parse(gw::settings::kLevelTableText, nullptr, false);
        return table.is_object() && table.contains("nameLists") ? table["nameLists"]
                                                                : Json::object();
    }();
    return lists;
}

}  // namespace

// Judges each visitor twice, by the rule's index set and by the meaning's test of the look, and
// reports where the two differ. An unknown meaning returns at once, since there is nothing to
// compare with.
std::vector<std::string> VerdictFaults(const LevelList::Level& level) {
    std::vector<std::string> faults;
    const LevelRecord& record = *level.record;
    const auto meaning = MeaningNamed(record.meaning);
    if (!meaning)
        return {record.className + " meaning: no rule meaning \"" + record.meaning + "\""};
    const LevelRules& rules = record.rules;
    for (size_t i = 0; i < level.cast.size(); ++i) {
        const CastMember& member = level.cast[i];
        const VisitorView view{member.look, member.reading, member.cardPhoto};
        const bool inSet = std::count(rules.set.begin(), rules.set.end(), static_cast<int>(i)) > 0;
        // The set holds visitor indices from 0. With the set {1}, AllBut turns away visitor 1 and
        // lets in the rest, while the other forms let in visitor 1 alone.
        const bool byRule = rules.form == AdmitForm::AllBut ? !inSet : inSet;
        const bool byLook = meaning->admitted(view);
        const std::string who = record.className + " visitor " + std::to_string(i);
        auto verdict = [](bool in) { return in ? "let in" : "turned away"; };
        if (byRule != byLook)
            faults.push_back(who + ": the rule has the visitor " + verdict(byRule) +
                             ", the look has them " + verdict(byLook) + " (" + meaning->text + ")");
        // Checked apart from the verdicts, so one visitor can add two lines. A meaning may have no
        // look-alike test.
        if (const char* lookalike = meaning->lookalike ? meaning->lookalike(view) : nullptr)
            faults.push_back(who + ": " + lookalike + " (" + meaning->text + ")");
    }
    return faults;
}

namespace {

// Where a text that is not JSON goes wrong, as its writer counts lines and columns; the
// reader's position (from 1) is the last character it read, the end of the token it could
// not take.
std::string JsonMistake(std::string_view text, size_t position) {
    // The parser counts the end of input as one more character read, so a text of 6 characters
    // that stops short reports position 7.
    if (position > text.size()) return "not JSON: it breaks off before its end";
    const std::string_view before = text.substr(0, position - 1);
    const size_t line = 1 + std::count(before.begin(), before.end(), '\n');
    const size_t lineStart = before.rfind('\n');
    const size_t column = lineStart == std::string_view::npos ? position : before.size() - lineStart;
    return "not JSON: a mistake near line " + std::to_string(line) + ", column " +
           std::to_string(column);
}

}  // namespace

// The checks run from coarse to fine. Bad JSON, a non-object or a wrong kind returns at once,
// because later steps need a well-formed inspection record.
ReadLevel ReadLevelRecord(std::string_view text, const std::string& label) {
    ReadLevel read;
    auto fault = [&](const std::string& line) { read.faults.push_back(label + ": " + line); };
    Json record;
    try {
        record = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& error) {
        fault(JsonMistake(text, error.byte));
        return read;
    }
    if (!record.is_object()) {
        fault("not a level record (a JSON object)");
        return read;
    }
    if (!record.contains("kind") || record["kind"] != "inspection") {
        fault("kind: a level file holds one inspection level");
        return read;
    }
    Json table = Json::object();
    // The record is joined with the game's own name lists, then written back to text because the
    // table is built from text.
    table["nameLists"] = GameNameLists();
    table["levels"] = Json::array({record});
    LevelList levels(LevelTable::FromText(table.dump()));
    for (const std::string& line : levels.Table().Problems()) fault(line);
    for (const std::string& line : levels.ContentFaults()) fault(line);
    // Verdicts are compared only after the table and content checks pass, as front() needs a level
    // that was read.
    if (read.faults.empty())
        for (const std::string& line : VerdictFaults(levels.Levels().front())) fault(line);
    if (read.faults.empty()) read.levels.emplace(std::move(levels));
    return read;
}

bool IsLevelFileName(std::string_view name) {
    constexpr std::string_view suffix = ".json";
    // The length test refuses a bare ".json", which has no name before the suffix. The suffix is
    // case-sensitive, so "a.JSON" is refused too.
    if (name.size() <= suffix.size() || name.size() > 100 || name.front() == '.') return false;
    if (name.substr(name.size() - suffix.size()) != suffix) return false;
    // No slash or backslash passes, so an accepted name is always a single path component. Letters
    // outside ASCII are refused as well.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == ' ' || c == '.' || c == '-' || c == '_';
    });
}

std::optional<std::string> ReadLevelFileText(const std::string& path, std::string& error) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(status)) {
        error = "not a file that can be read";
        return std::nullopt;
    }
    // The size is checked before reading, so an oversized file is never loaded into memory.
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxLevelFileBytes) {
        error = "larger than " + std::to_string(kMaxLevelFileBytes / 1024) + " KiB";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reaching the end of the file is the normal way for the read to finish and is not counted as
    // a failure.
    if (!in && !in.eof()) {
        error = "could not be read";
        return std::nullopt;
    }
    return text;
}

std::vector<LevelFile> LoadLevelFolder(const std::string& folder) {
    std::vector<LevelFile> files;
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) return files;
    std::vector<std::string> names;
    // The error-code forms keep a folder problem from throwing. If stepping fails, the loop ends
    // and the names gathered so far are still used.
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Files without the suffix are passed over silently, while a ".json" file with a
        // disallowed name still gets an entry that carries its fault.
        if (name.size() > 5 && name.substr(name.size() - 5) == ".json") names.push_back(name);
    }
    // Directory iteration has no specified order, so sorting keeps the list the same from run to
    // run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        LevelFile& file = files.emplace_back();
        file.name = name;
        if (!IsLevelFileName(name)) {
            file.fault = name +
                         ": a level file's name has only letters, digits, spaces, dots, "
                         "dashes and underscores";
            continue;
        }
        std::string error;
        const auto text = ReadLevelFileText(folder + "/" + name, error);
        if (!text) {
            file.fault = name + ": " + error;
            continue;
        }
        ReadLevel read = ReadLevelRecord(*text, name);
        // Only the first fault is kept for the entry. The text is stored only beside levels that
        // passed.
        if (!read.faults.empty())
            file.fault = read.faults.front();
        else
            file.levels = std::move(read.levels), file.text = *text;
    }
    return files;
}
