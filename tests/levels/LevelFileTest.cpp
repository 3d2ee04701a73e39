// Level files that players write: the guide and its examples, each kind of broken file
// and its one line, the folder read in file-name order.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/CheckContent.h"
#include "game/content/levels/LevelFiles.h"
#include "game/content/levels/LevelGuide.h"

namespace levels {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// The path is relative to the source folder, so the tests don't depend on the working directory. A
// file that can't be opened gives an empty string and no error; Example would then throw while
// parsing.
std::string ReadSource(const std::string& path) {
    std::ifstream in(std::string(GW_SOURCE_DIR) + "/" + path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses the file anew on each call, so a test can change its copy without touching another's.
Json Example() {
    return Json::parse(ReadSource("docs/examples/mirror-hall.json"));
}

TEST(LevelFiles, TheGuideIsWhatTheVocabulariesSayAndItsExamplesPassTheCheck) {
    // The whole text is compared, so any change to the vocabularies that alters the guide fails
    // here until the document is generated again.
    EXPECT_EQ(ReadSource("docs/levels.md"), LevelGuide())
        << "docs/levels.md is stale: gatewatch --level-guide > docs/levels.md";
    std::ostringstream out;
    const std::string dir = std::string(GW_SOURCE_DIR) + "/docs/examples/";
    EXPECT_EQ(gw::RunLevelFileCheck(out, {dir + "mirror-hall.json", dir + "fever-check.json"}), 0)
        << out.str();
    for (const char* name : {"mirror-hall.json", "fever-check.json"}) {
        const ReadLevel read =
            ReadLevelRecord(ReadSource(std::string("docs/examples/") + name), name);
        EXPECT_TRUE(read.levels) << name;
    }
}

TEST(LevelFiles, EachKindOfBrokenRecordIsOneLineNamingTheFileAndTheField) {
    struct Case {
        const char* what;
        std::string text;
        const char* line;
    };
    // Applies one change to a valid example, so the fault reported comes from that change alone.
    // The change is a plain function pointer, so the lambdas passed in can't capture anything.
    auto broken = [](void (*change)(Json&)) {
        Json j = Example();
        change(j);
        return j.dump();
    };
    const Case cases[] = {
        {"cut short", "{\"kind\": ", "f.json: not JSON: it breaks off before its end"},
        {"a mistake", "{\n  \"kind\": \"inspection\",\n  \"rule\" \"Hats\"\n}",
         "f.json: not JSON: a mistake near line 3, column 15"},
        {"a list", "[1, 2]", "f.json: not a level record (a JSON object)"},
        {"a choice level", broken([](Json& j) { j["kind"] = "choice"; }),
         "f.json: kind: a level file holds one inspection level"},
        {"no rule", broken([](Json& j) { j.erase("rule"); }),
         "f.json: GlassesDay rule: is missing"},
        {"an unknown word", broken([](Json& j) { j["visitors"][1]["with"] = {"monocle"}; }),
         "f.json: GlassesDay visitors[1]: unknown accessory \"monocle\""},
        {"an unknown icon", broken([](Json& j) { j["icon"] = "squid"; }),
         "f.json: GlassesDay icon: no rule icon \"squid\""},
        {"seven visitors", broken([](Json& j) { j["visitors"].erase(7); }),
         "f.json: GlassesDay visitors: 7 visitors, but a level has eight"},
        {"a verdict against the rule", broken([](Json& j) {
             // Visitor 7 is left off the list of those turned away, so the record lets 7 in, while
             // the look, judged by the glasses rule, has 7 turned away.
             j["admit"]["allBut"] = {0, 3, 4};
         }),
         "f.json: GlassesDay visitor 7: the rule has the visitor let in, the look has them "
         "turned away (admitted exactly when without glasses)"},
        {"a choice level's class", broken([](Json& j) { j["class"] = "LvC2"; }),
         "f.json: LvC2 class: a choice level's class on an inspection level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReadLevel read = ReadLevelRecord(c.text, "f.json");
        EXPECT_FALSE(read.levels);
        ASSERT_FALSE(read.faults.empty());
        // Only the first fault is compared; a broken record may list more after it.
        EXPECT_EQ(read.faults.front(), c.line);
    }
}

class LevelFolder : public ::testing::Test {
protected:
    // The process number and the test name keep runs side by side from sharing a folder, which
    // matters because the destructor deletes everything in it.
    fs::path folder = fs::temp_directory_path() /
                      ("gw-level-files-" + std::to_string(getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    LevelFolder() { fs::create_directories(folder); }
    ~LevelFolder() override { fs::remove_all(folder); }
    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the folder is loaded.
        std::ofstream(folder / name) << text;
    }
};

TEST_F(LevelFolder, GoodFilesJoinInFileNameOrderAndBrokenOnesSayWhy) {
    Write("b second.json", Example().dump());
    Write("a first.json", Example().dump());
    Write("c broken.json", "{}");
    Write("not a level.txt", "ignored");
    Write("bad;name.json", Example().dump());
    fs::create_directory(folder / "d folder.json");
    // One byte over the limit. Blanks aren't JSON either, so the expected line also shows that
    // size is reported ahead of content.
    Write("e big.json", std::string(kMaxLevelFileBytes + 1, ' '));
    const std::vector<LevelFile> files = LoadLevelFolder(folder.string());
    ASSERT_EQ(files.size(), 6u);
    const std::pair<const char*, const char*> expected[] = {
        {"a first.json", ""},
        {"b second.json", ""},
        {"bad;name.json",
         "bad;name.json: a level file's name has only letters, digits, spaces, dots, dashes and "
         "underscores"},
        {"c broken.json", "c broken.json: kind: a level file holds one inspection level"},
        {"d folder.json", "d folder.json: not a file that can be read"},
        {"e big.json", "e big.json: larger than 64 KiB"},
    };
    for (size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i].name, expected[i].first);
        EXPECT_EQ(files[i].fault, expected[i].second);
        // Each entry has either levels or a fault, never both and never neither.
        EXPECT_EQ(files[i].levels.has_value(), files[i].fault.empty()) << files[i].name;
    }
    // A folder that doesn't exist counts as one without levels and isn't an error.
    EXPECT_TRUE(LoadLevelFolder((folder / "missing").string()).empty());
}

// The ending must be ".json" in lower case with a name before it, and the name can't start with a
// dot. Slashes are refused, so a name can't lead out of the folder, and so are letters beyond
// ASCII. Dots inside the name are fine, as in "a-b_c.1.json".
TEST(LevelFiles, OnlyPlainNamesAreLevelFileNames) {
    for (const char* good : {"my level.json", "a-b_c.1.json", "X.json"})
        EXPECT_TRUE(IsLevelFileName(good)) << good;
    for (const char* bad :
         {".json", ".hidden.json", "../up.json", "a/b.json", "a.JSON", "a.json.txt", "ä.json", ""})
        EXPECT_FALSE(IsLevelFileName(bad)) << bad;
}

}  // namespace
}  // namespace levels
