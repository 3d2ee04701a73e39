/*
 * Builds a baked file in memory and saves it, or maps one and walks through it from front to back.
 * The reader keeps a position that moves on with each successful Take, so values must be taken in
 * the order they were put. A failed take clears ok_ and makes the later ones fail too, so a caller
 * may read a run of values and check Ok() once at the end.
 */
#include "engine/core/BakedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG  // for its inflate, which is all that is used here
#define STBI_NO_STDIO
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace gw {

std::vector<uint8_t> Deflate(const void* data, size_t size) {
    constexpr int kQuality = 8;  // stb's effort: baking runs once per build
    // stb counts in int, so a larger size would be cut short by the casts below.
    if (size > INT_MAX) return {};
    int packedSize = 0;
    unsigned char* packed =
        stbi_zlib_compress(static_cast<unsigned char*>(const_cast<void*>(data)),
                           static_cast<int>(size), &packedSize, kQuality);
    if (!packed) return {};
    std::vector<uint8_t> out(packed, packed + packedSize);
    STBIW_FREE(packed);
    return out;
}

bool Inflate(const void* data, size_t size, void* out, size_t outSize) {
    if (size > INT_MAX || outSize > INT_MAX) return false;
    // stb gives the number of bytes written, or -1 on failure, so this one comparison catches both
    // corrupt data and output that is too short.
    return stbi_zlib_decode_buffer(static_cast<char*>(out), static_cast<int>(outSize),
                                   static_cast<const char*>(data),
                                   static_cast<int>(size)) == static_cast<int>(outSize);
}

void BakedWriter::PutDeflated(const void* data, size_t size) {
    const std::vector<uint8_t> packed = Deflate(data, size);
    Put(static_cast<uint64_t>(packed.size()));
    Bytes(packed.data(), packed.size());
}

bool BakedReader::TakeInflated(void* out, size_t size) {
    const uint64_t packedSize = Get<uint64_t>();
    const uint8_t* packed = Take(static_cast<size_t>(packedSize));
    if (packed && Inflate(packed, static_cast<size_t>(packedSize), out, size)) return true;
    ok_ = false;
    return false;
}

void BakedWriter::Bytes(const void* data, size_t size) {
    // An empty view may carry a null pointer, which memcpy must not be given even for zero bytes.
    if (size == 0) return;
    const size_t at = bytes_.size();
    bytes_.resize(at + size);
    std::memcpy(bytes_.data() + at, data, size);
}

bool BakedWriter::SaveTo(const std::string& path) const {
    {
        // The inner block closes this stream before the same path is opened for writing and
        // truncated.
        std::ifstream in(path, std::ios::binary);
        if (in && std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}) == bytes_)
            return true;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes_.data()),
              static_cast<std::streamsize>(bytes_.size()));
    return static_cast<bool>(out.flush());
}

BakedReader::BakedReader(const std::string& path, std::string_view tag) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info {};
    // An empty file stays unmapped, since mmap refuses a length of zero.
    if (fstat(fd, &info) == 0 && info.st_size > 0) {
        void* mapped =
            mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped != MAP_FAILED) {
            bytes_ = static_cast<const uint8_t*>(mapped);
            size_ = static_cast<size_t>(info.st_size);
        }
    }
    close(fd);  // the mapping stays
    // Take refuses everything while ok_ is false, so it must be set before the tag is taken.
    ok_ = bytes_ != nullptr;
    const uint8_t* start = Take(tag.size());
    ok_ = start && std::memcmp(start, tag.data(), tag.size()) == 0;
}

BakedReader::~BakedReader() {
    if (bytes_) munmap(const_cast<uint8_t*>(bytes_), size_);
}

const uint8_t* BakedReader::Take(size_t size) {
    // Subtracting keeps the check from overflowing: at_ never passes size_, whereas at_ + size
    // could wrap round for a huge size read from the file.
    if (!ok_ || size > size_ - at_) {
        ok_ = false;
        return nullptr;
    }
    const uint8_t* p = bytes_ + at_;
    at_ += size;
    return p;
}

}  // namespace gw
