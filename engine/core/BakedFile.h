// Files that the build bakes for the game to load at start (the glyph atlas, the painted
// sprites): a short tag naming what the file holds, then plain values as this machine
// keeps them, written and read in the same order. The build writes them with the
// program's own code, so both sides always agree on the layout; a file that ends early or
// carries another tag reads as absent, and the game then makes what it holds itself.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace gw {

// Deflate and inflate (stb's), for the bulk of a baked file: pixels pack tenfold and more,
// which the web page downloads. Inflating is false unless it fills `out` exactly.
std::vector<uint8_t> Deflate(const void* data, size_t size);
bool Inflate(const void* data, size_t size, void* out, size_t outSize);

class BakedWriter {
public:
    explicit BakedWriter(std::string_view tag) { Bytes(tag.data(), tag.size()); }
    template <class T>
    void Put(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&value, sizeof value);
    }
    void PutString(const std::string& text) {
        Put(static_cast<uint32_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    size_t Size() const { return bytes_.size(); }
    void Bytes(const void* data, size_t size);
    // The bytes deflated, after their packed size.
    void PutDeflated(const void* data, size_t size);
    // Writes the file only when its bytes differ from what is there, so that a build
    // step whose output did not change leaves nothing to do after it.
    bool SaveTo(const std::string& path) const;

private:
    std::vector<uint8_t> bytes_;
};

// Maps the file rather than reading it: only the parts the game takes count in its memory.
class BakedReader {
public:
    // Ok() is false when the file is missing or carries another tag.
    BakedReader(const std::string& path, std::string_view tag);
    ~BakedReader();
    BakedReader(const BakedReader&) = delete;
    BakedReader& operator=(const BakedReader&) = delete;
    bool Ok() const { return ok_; }
    template <class T>
    T Get() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        if (const uint8_t* p = Take(sizeof value)) std::memcpy(&value, p, sizeof value);
        return value;
    }
    std::string GetString() {
        const uint32_t size = Get<uint32_t>();
        const uint8_t* p = Take(size);
        return p ? std::string(reinterpret_cast<const char*>(p), size) : std::string();
    }
    // The next `size` bytes, or null (and Ok() false) when the file ends before them.
    const uint8_t* Take(size_t size);
    // What PutDeflated wrote, inflated into `size` bytes at `out`.
    bool TakeInflated(void* out, size_t size);

private:
    const uint8_t* bytes_ = nullptr;
    size_t size_ = 0;
    size_t at_ = 0;
    bool ok_ = false;
};

}  // namespace gw
