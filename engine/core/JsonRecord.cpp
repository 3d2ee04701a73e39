/*
 * Turns JSON text holding a list of objects into flat records of named values, and back.
 * ParseJsonRecords fills each record through Set, with ValueOf mapping each JSON value to a record
 * value; WriteJsonRecords goes the other way with JsonOf. The getters look a name up with Find and
 * give the caller's fallback when it is absent or its value doesn't fit the type asked for.
 */
#include "engine/core/JsonRecord.h"

#include <climits>
#include <cmath>

#include <nlohmann/json.hpp>

namespace gw {

using Json = nlohmann::ordered_json;

void JsonRecord::Set(const std::string& name, Value value) {
    // An existing name gets its new value in place, so names stay unique and members keep their
    // order when written out again.
    for (auto& [member, v] : members_) {
        if (member == name) {
            v = std::move(value);
            return;
        }
    }
    members_.emplace_back(name, std::move(value));
}

const JsonRecord::Value* JsonRecord::Find(const std::string& name) const {
    for (auto& [member, v] : members_)
        if (member == name) return &v;
    return nullptr;
}

int JsonRecord::GetInt(const std::string& name, int fallback) const {
    const Value* v = Find(name);
    if (!v) return fallback;
    // A number outside int's range gives the fallback rather than a wrapped value: 3000000000 is
    // not cut down.
    if (const int64_t* i = std::get_if<int64_t>(v))
        return (*i >= INT_MIN && *i <= INT_MAX) ? static_cast<int>(*i) : fallback;
    // Another writer may have put 5.0 where we write 5.
    if (const double* d = std::get_if<double>(v))
        return (std::trunc(*d) == *d && *d >= INT_MIN && *d <= INT_MAX) ? static_cast<int>(*d)
                                                                        : fallback;
    return fallback;
}

bool JsonRecord::GetBool(const std::string& name, bool fallback) const {
    const Value* v = Find(name);
    // Nothing is converted here: a stored 1 or "true" gives the fallback.
    const bool* b = v ? std::get_if<bool>(v) : nullptr;
    return b ? *b : fallback;
}

double JsonRecord::GetDouble(const std::string& name, double fallback) const {
    const Value* v = Find(name);
    if (!v) return fallback;
    if (const double* d = std::get_if<double>(v)) return *d;
    // A whole number may be stored as an integer even where a fraction is expected, so 2 reads as
    // 2.0.
    if (const int64_t* i = std::get_if<int64_t>(v)) return static_cast<double>(*i);
    return fallback;
}

std::string JsonRecord::GetString(const std::string& name, const std::string& fallback) const {
    const Value* v = Find(name);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : fallback;
}

namespace {

JsonRecord::Value ValueOf(const Json& j) {
    switch (j.type()) {
        case Json::value_t::boolean:
            return j.get<bool>();
        case Json::value_t::number_integer:
            return j.get<int64_t>();
        // The parser gives whole numbers without a minus sign this type, so an ordinary 5 arrives
        // here and is stored signed. Above INT64_MAX only a double can hold the size, at the cost
        // of the last digits.
        case Json::value_t::number_unsigned: {
            const uint64_t u = j.get<uint64_t>();
            if (u <= static_cast<uint64_t>(INT64_MAX)) return static_cast<int64_t>(u);
            return static_cast<double>(u);
        }
        case Json::value_t::number_float:
            return j.get<double>();
        case Json::value_t::string:
            return j.get<std::string>();
        // Lists and objects become null just as null does, because a record holds only flat
        // values.
        default:
            return nullptr;
    }
}

Json JsonOf(const JsonRecord::Value& v) {
    return std::visit([](const auto& x) { return Json(x); }, v);
}

}  // namespace

// Succeeds for the whole list or not at all: one entry that is not an object drops the records
// already built. Entries are counted from 0 in the message, so [{}, 5] reports entry 1. `error`
// may be null and is written only on failure.
std::optional<std::vector<JsonRecord>> ParseJsonRecords(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::vector<JsonRecord>> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // The false turns exceptions off, so bad text comes back as a discarded value, tested next.
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return fail("not valid JSON");
    if (!parsed.is_array()) return fail("not a JSON list");
    std::vector<JsonRecord> records;
    records.reserve(parsed.size());
    for (size_t i = 0; i < parsed.size(); ++i) {
        const Json& item = parsed[i];
        if (!item.is_object()) return fail("entry " + std::to_string(i) + " is not an object");
        JsonRecord& record = records.emplace_back();
        for (auto it = item.begin(); it != item.end(); ++it)
            record.Set(it.key(), ValueOf(it.value()));
    }
    return records;
}

std::string WriteJsonRecords(const std::vector<JsonRecord>& records) {
    Json list = Json::array();
    for (const JsonRecord& record : records) {
        Json object = Json::object();
        // The ordered JSON type keeps names in the order they are added, so the text follows the
        // record's own order.
        for (const auto& [name, value] : record.Members()) object[name] = JsonOf(value);
        list.push_back(std::move(object));
    }
    // Invalid UTF-8 in a string is replaced rather than thrown at the caller.
    return list.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace gw
