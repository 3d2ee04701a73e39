// Share codes: every built-in inspection level and a year of daily shifts go through a
// code and back; any single character changed, a cut code or a stranger's text is one
// sentence.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LevelTableText.h"
#include "game/content/levels/DailyLevels.h"
#include "game/content/levels/LevelFiles.h"
#include "game/content/levels/ShareCodes.h"

namespace levels {
namespace {

using Json = nlohmann::json;

// A record in the table may give its names as the key of a shared list. A record taken out on its
// own has no table to look that key up in, so the list itself is put in its place. The loop works
// on copies and leaves the table as parsed.
std::vector<Json> BuiltInInspectionRecords() {
    const Json table = Json::parse(gw::settings::kLevelTableText);
    std::vector<Json> records;
    for (Json record : table["levels"]) {
        if (record["kind"] != "inspection") continue;
        if (record["names"].is_string())
            record["names"] = table["nameLists"][record["names"].get<std::string>()];
        records.push_back(record);
    }
    return records;
}

TEST(ShareCodes, EveryBuiltInLevelComesBackAsItWasAndStillReads) {
    for (const Json& record : BuiltInInspectionRecords()) {
        SCOPED_TRACE(record["class"].get<std::string>());
        const std::string code = ShareCodeOfRecord(record.dump());
        // Searching backwards from position 0 can only match at the start, so this is a test of
        // the prefix.
        EXPECT_EQ(code.rfind("GW", 0), 0u);
        EXPECT_LT(code.size(), record.dump().size());  // packed smaller than the text
        std::string error;
        const auto shared = ReadShareCode(code, error);
        ASSERT_TRUE(shared) << error;
        EXPECT_EQ(shared->kind, SharedLevel::Kind::Record);
        // Both sides are compared as parsed JSON, so a difference in spacing or key order would
        // not count.
        EXPECT_EQ(Json::parse(shared->text), record);
        EXPECT_TRUE(ReadLevelRecord(shared->text, "code").levels);
    }
}

TEST(ShareCodes, AYearOfDaysComesBackAsItsDates) {
    for (gw::DateTime d{2027, 1, 1}; d.year == 2027; d = d.AddDays(1)) {
        std::string error;
        const auto shared = ReadShareCode(ShareCodeOfDay(d.DateString()), error);
        ASSERT_TRUE(shared) << d.DateString() << ": " << error;
        EXPECT_EQ(shared->kind, SharedLevel::Kind::DailyShift);
        EXPECT_EQ(shared->text, d.DateString());
    }
}

TEST(ShareCodes, EverySingleCharacterChangeIsRefusedWithASentence) {
    // The index needs at least three inspection records in the table, as the vector does not check
    // it.
    const std::string code = ShareCodeOfRecord(BuiltInInspectionRecords()[2].dump());
    const std::string alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_=+/ .";
    int refused = 0;
    for (size_t i = 0; i < code.size(); ++i) {
        for (char c : alphabet) {
            // Putting the same character back would leave the code whole, and it would rightly be
            // read.
            if (code[i] == c) continue;
            std::string changed = code;
            changed[i] = c;
            std::string error;
            const bool read = ReadShareCode(changed, error).has_value();
            EXPECT_FALSE(read) << "place " << i << " as " << c;
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(error.find('\n'), std::string::npos);
            refused += read ? 0 : 1;
        }
    }
    // Had the loops run over an empty code, nothing would have been checked; this catches that.
    EXPECT_GT(refused, 0);
}

TEST(ShareCodes, CutCodesAndStrangersTextsAreRefusedWithASentence) {
    const std::string code = ShareCodeOfDay("2027-05-05");
    // Besides plain strangers there are a code one character short, one with a character too many,
    // a very long text and the code of 30 February, a day that does not exist.
    const std::string cases[] = {"",
                                 "hello",
                                 "GW",
                                 code.substr(0, code.size() - 1),
                                 code + "A",
                                 "GW!!!!",
                                 std::string(20000, 'G'),
                                 ShareCodeOfDay("2027-02-30")};
    for (const std::string& text : cases) {
        std::string error;
        EXPECT_FALSE(ReadShareCode(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    std::string error;
    // Blanks around a code are forgiven, while the test above shows that a blank in place of a
    // character of the code is not.
    EXPECT_TRUE(ReadShareCode("  " + code + "\n", error)) << "a pasted line break is no damage";
}

}  // namespace
}  // namespace levels
