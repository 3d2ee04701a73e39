// The four upgrade kinds. Each member carries the name of its record class.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class DataType : int32_t {
    SpeedData = 0,          // how fast the idle earners grow
    PriceData = 1,          // what one idle earner pays; also how much of the town stands
    OfflineData = 2,        // what the time away is worth
    EarningObjectData = 3,  // how many idle earners stand beside the booth
};

inline constexpr int kDataTypeCount = 4;
inline constexpr std::array<DataType, kDataTypeCount> kDataTypes = {
    DataType::SpeedData, DataType::PriceData, DataType::OfflineData, DataType::EarningObjectData};

constexpr std::string_view DataTypeName(DataType type) {
    switch (type) {
        case DataType::SpeedData:
            return "SpeedData";
        case DataType::PriceData:
            return "PriceData";
        case DataType::OfflineData:
            return "OfflineData";
        case DataType::EarningObjectData:
            return "EarningObjectData";
    }
    return "";
}
