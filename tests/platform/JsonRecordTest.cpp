/*
 * Checks that JSON record lists survive writing and parsing, and that the getters are strict about
 * types. Records are written as one compact array with members in the order of their Set calls.
 * Reading goes by name, and a getter answers its default when the member is missing or of another
 * kind.
 */
#include "engine/core/JsonRecord.h"

#include <gtest/gtest.h>

namespace gw {
namespace {

// The order of these Set calls is the member order in the expected text below; `id` also fills
// "type".
JsonRecord UpgradeRecord(int id, int level, bool unlocked) {
    JsonRecord r;
    r.Set("id", id);
    r.Set("categoryId", 0);
    r.Set("type", id);
    r.Set("level", level);
    r.Set("maxLevel", 30);
    r.Set("unlockLevel", 0);
    r.Set("isunlock", unlocked);
    r.Set("unlockPrice", 0);
    return r;
}

TEST(JsonRecord, WritesMembersInTheirOrderAndReadsThemBackByName) {
    const std::string text =
        WriteJsonRecords({UpgradeRecord(0, 3, true), UpgradeRecord(1, 1, false)});
    EXPECT_EQ(
        text,
        "[{\"id\":0,\"categoryId\":0,\"type\":0,\"level\":3,\"maxLevel\":30,\"unlockLevel\":0,"
        "\"isunlock\":true,\"unlockPrice\":0},"
        "{\"id\":1,\"categoryId\":0,\"type\":1,\"level\":1,\"maxLevel\":30,\"unlockLevel\":0,"
        "\"isunlock\":false,\"unlockPrice\":0}]");
    auto records = ParseJsonRecords(text);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[0].GetInt("level"), 3);
    EXPECT_TRUE((*records)[0].GetBool("isunlock"));
    // The default is the opposite of the stored value, so falling back to it would show.
    EXPECT_FALSE((*records)[1].GetBool("isunlock", true));
    EXPECT_EQ(WriteJsonRecords(*records), text);
}

TEST(JsonRecord, MatchesMembersByNameWhateverTheirOrderAndSkipsStrangers) {
    auto records = ParseJsonRecords(
        R"([{"isunlock":true,"level":7,"extra":{"a":1},"name":"Speed","rate":1.5,"big":99999999999,"whole":5.0}, {}])");
    ASSERT_TRUE(records);
    const JsonRecord& r = (*records)[0];
    EXPECT_EQ(r.GetInt("level"), 7);
    EXPECT_TRUE(r.GetBool("isunlock"));
    EXPECT_EQ(r.GetString("name"), "Speed");
    EXPECT_DOUBLE_EQ(r.GetDouble("rate"), 1.5);
    EXPECT_EQ(r.GetInt("whole"), 5);
    EXPECT_EQ(r.GetInt("big", -1), -1);       // beyond 32 bits
    EXPECT_EQ(r.GetInt("name", -1), -1);      // another kind
    EXPECT_EQ(r.GetInt("rate", -1), -1);      // not whole
    EXPECT_FALSE(r.GetBool("level", false));  // an int is not a bool
    EXPECT_TRUE(r.Has("extra"));
    EXPECT_EQ(r.GetInt("maxLevel", 30), 30);  // missing
    // An empty object still counts as a record, one without members.
    EXPECT_TRUE((*records)[1].Members().empty());
}

TEST(JsonRecord, TextThatIsNotAListOfRecordsIsReported) {
    // In turn: no text, an unclosed list, a lone object, items that are not objects, a trailing
    // comma, null, text after the end, and bytes that are not UTF-8.
    const char* bad[] = {"",     "[",      "{\"level\":1}", "[1,2]", "[{\"level\":1},]",
                         "null", "[{}] x", "\xff\xfe"};
    for (const char* text : bad) {
        // Fresh for each text, so an earlier message cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ParseJsonRecords(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    auto empty = ParseJsonRecords("[]");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

}  // namespace
}  // namespace gw
