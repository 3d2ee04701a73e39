// Lists of flat JSON records, for data the game saves as text (a list of records).
// A record's members are matched by name when read, and written in the order they were
// set. The JSON library stays inside JsonRecord.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace gw {

class JsonRecord {
public:
    // Nested arrays and objects are not part of a record; they read as null.
    using Value = std::variant<std::nullptr_t, bool, int64_t, double, std::string>;

    // Sets a member; a new name goes after the members set before.
    void Set(const std::string& name, Value value);
    // One per kind, so that a bool stays a bool rather than turning into an int.
    void Set(const std::string& name, bool value) { Set(name, Value(value)); }
    void Set(const std::string& name, int value) { Set(name, Value(int64_t{value})); }
    void Set(const std::string& name, int64_t value) { Set(name, Value(value)); }
    void Set(const std::string& name, double value) { Set(name, Value(value)); }
    void Set(const std::string& name, std::string value) { Set(name, Value(std::move(value))); }
    void Set(const std::string& name, const char* value) { Set(name, Value(std::string(value))); }

    bool Has(const std::string& name) const { return Find(name) != nullptr; }
    // A member of another kind (or out of range) reads as the fallback.
    int GetInt(const std::string& name, int fallback = 0) const;
    bool GetBool(const std::string& name, bool fallback = false) const;
    double GetDouble(const std::string& name, double fallback = 0.0) const;
    std::string GetString(const std::string& name, const std::string& fallback = "") const;

    const std::vector<std::pair<std::string, Value>>& Members() const { return members_; }

private:
    const Value* Find(const std::string& name) const;
    std::vector<std::pair<std::string, Value>> members_;
};

// Parses a JSON array of objects. Text that does not parse, or is not such an array,
// gives nullopt and the reason in *error; nothing is thrown.
std::optional<std::vector<JsonRecord>> ParseJsonRecords(std::string_view text,
                                                        std::string* error = nullptr);
// Compact JSON: one object per record, members in record order.
std::string WriteJsonRecords(const std::vector<JsonRecord>& records);

}  // namespace gw
