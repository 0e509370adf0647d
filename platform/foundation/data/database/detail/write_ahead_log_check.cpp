#include "foundation/data/database/detail/write_ahead_log_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace osr::foundation::data::detail {

namespace {

// Numbers in the log are big-endian; the checksums add up 32-bit words in the byte order the header's magic names.
constexpr std::uint32_t log_magic = 0x377f0682;
constexpr std::uint32_t log_format_version = 3007000;

std::uint32_t big_endian(unsigned char const* bytes)
{
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8)
         | std::uint32_t{bytes[3]};
}

struct Checksum {
    std::uint32_t first = 0;
    std::uint32_t second = 0;

    friend bool operator==(Checksum const&, Checksum const&) = default;
};

template<std::endian Words>
std::uint32_t word_at(unsigned char const* bytes)
{
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (Words != std::endian::native)
        word = std::byteswap(word);
    return word;
}

template<std::endian Words>
Checksum add_up_words(Checksum sum, unsigned char const* bytes, std::size_t size)
{
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        sum.first += word_at<Words>(bytes + at) + sum.second;
        sum.second += word_at<Words>(bytes + at + 4) + sum.first;
    }
    return sum;
}

// The log's running checksum over `size` bytes (a multiple of 8), starting from `sum`.
Checksum add_up(Checksum sum, unsigned char const* bytes, std::size_t size, bool big_endian_words)
{
    return big_endian_words ? add_up_words<std::endian::big>(sum, bytes, size)
                            : add_up_words<std::endian::little>(sum, bytes, size);
}

Checksum stored_checksum(unsigned char const* bytes)
{
    return {big_endian(bytes), big_endian(bytes + 4)};
}

// The sum before `size` bytes (a multiple of 8) that adds up to `sum` over them: each step of the
// running sum is undone from the last pair of words back.
template<std::endian Words>
Checksum take_off_words(Checksum sum, unsigned char const* bytes, std::size_t size)
{
    for (auto at = size; at >= 8; at -= 8) {
        sum.second -= word_at<Words>(bytes + at - 4) + sum.first;
        sum.first -= word_at<Words>(bytes + at - 8) + sum.second;
    }
    return sum;
}

Checksum take_off(Checksum sum, unsigned char const* bytes, std::size_t size, bool big_endian_words)
{
    return big_endian_words ? take_off_words<std::endian::big>(sum, bytes, size)
                            : take_off_words<std::endian::little>(sum, bytes, size);
}

// The sum a frame's header words and page follow on: what its stored sum less its page gives.
Checksum sum_before_page(std::span<unsigned char const> frame, bool big_endian_words)
{
    return take_off(stored_checksum(frame.data() + 16), frame.data() + frame_header_size,
                    frame.size() - frame_header_size, big_endian_words);
}

// A word of the sums read back as the bytes it was added up from: a big-endian number.
std::uint32_t as_stored(std::uint32_t word, bool big_endian_words)
{
    return big_endian_words ? word : std::byteswap(word);
}

std::array<unsigned char, 8> stored_bytes(Checksum sum)
{
    std::array<unsigned char, 8> bytes{};
    for (std::size_t index = 0; index < 4; ++index) {
        bytes[index] = static_cast<unsigned char>(sum.first >> (24 - 8 * index));
        bytes[4 + index] = static_cast<unsigned char>(sum.second >> (24 - 8 * index));
    }
    return bytes;
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

class LogReader {
public:
    explicit LogReader(std::filesystem::path const& file) : file_(std::fopen(file.c_str(), "rb")) {}

    [[nodiscard]] bool is_open() const { return file_ != nullptr; }

    // False at the end of the file, before `bytes` is full.
    bool read(std::vector<unsigned char>& bytes)
    {
        return std::fread(bytes.data(), 1, bytes.size(), file_.get()) == bytes.size();
    }

private:
    std::unique_ptr<std::FILE, CloseFile> file_;
};

bool is_whole_frame(std::span<unsigned char const> frame)
{
    return frame.size() >= frame_header_size && (frame.size() - frame_header_size) % 8 == 0;
}

// The sum a log header of pages of `page_size` bytes whose salt is `salt` stores with a checkpoint
// count of 0. The count is the one word of a header nothing else tells: a count of k adds k to the
// first word of the sum and 2k to the second.
Checksum header_sum_without_count(std::uint32_t page_size, std::span<unsigned char const> salt, bool big_endian_words)
{
    std::array<unsigned char, log_header_size - 8> header{};
    auto const put = [&header](std::size_t at, std::uint32_t number) {
        for (std::size_t index = 0; index < 4; ++index)
            header[at + index] = static_cast<unsigned char>(number >> (24 - 8 * index));
    };
    put(0, log_magic | (big_endian_words ? 1U : 0U));
    put(4, log_format_version);
    put(8, page_size);
    std::copy(salt.begin(), salt.begin() + 8, header.begin() + 16);
    return add_up({}, header.data(), header.size(), big_endian_words);
}

bool is_page_size(std::uint32_t size)
{
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

} // namespace

bool is_sound_log_header(std::span<unsigned char const> header)
{
    if (header.size() != log_header_size)
        return false;
    auto const big_endian_words = big_endian_words_of(header);
    return big_endian_words && big_endian(header.data() + 4) == log_format_version
        && is_page_size(big_endian(header.data() + 8))
        && add_up({}, header.data(), log_header_size - 8, *big_endian_words) == stored_checksum(header.data() + 24);
}

std::optional<bool> big_endian_words_of(std::span<unsigned char const> header)
{
    if (header.size() < 4)
        return std::nullopt;
    auto const magic = big_endian(header.data());
    if ((magic & ~std::uint32_t{1}) != log_magic)
        return std::nullopt;
    return (magic & 1) != 0;
}

std::optional<std::string> write_ahead_log_damage(std::filesystem::path const& file)
{
    std::error_code error;
    auto const size = std::filesystem::file_size(file, error);
    // No log, or a header alone: there is nothing to replay.
    if (error || size <= log_header_size)
        return std::nullopt;
    LogReader reader(file);
    if (!reader.is_open())
        return std::nullopt;
    std::vector<unsigned char> header(log_header_size);
    if (!reader.read(header))
        return std::nullopt;
    auto const magic = big_endian(header.data());
    auto const page_size = big_endian(header.data() + 8);
    if ((magic & ~std::uint32_t{1}) != log_magic || big_endian(header.data() + 4) != log_format_version
        || !is_page_size(page_size))
        return fmt::format("its header is not that of a write-ahead log, and {} bytes follow it", size - log_header_size);
    bool const big_endian_words = (magic & 1) != 0;
    if (add_up({}, header.data(), log_header_size - 8, big_endian_words) != stored_checksum(header.data() + 24))
        return fmt::format("its header fails its checksum, and {} bytes follow it", size - log_header_size);

    // Each frame is checked against the sum its predecessor stored, so that one damaged frame does
    // not hide whether the frames after it check out.
    std::vector<unsigned char> frame(frame_header_size + page_size);
    std::vector<unsigned char> sum_before(header.begin() + 24, header.end());
    std::optional<std::size_t> first_failing;
    for (std::size_t index = 0; reader.read(frame); ++index) {
        auto const* const frame_header = frame.data();
        bool const current_round = std::equal(frame_header + 8, frame_header + 16, header.data() + 16);
        bool const sound = current_round && big_endian(frame_header) != 0
                        && frame_checks_out(sum_before, frame, big_endian_words);
        bool const commits = big_endian(frame_header + 4) != 0;
        if (sound && commits && first_failing)
            return fmt::format("frame {} fails its checksum while frame {} after it commits a transaction",
                               *first_failing, index);
        if (!sound && !first_failing)
            first_failing = index;
        std::copy(frame_header + 16, frame_header + frame_header_size, sum_before.begin());
    }
    return std::nullopt;
}

std::array<unsigned char, 8> sum_before_frame(std::span<unsigned char const> frame, bool big_endian_words)
{
    if (!is_whole_frame(frame))
        return {};
    return stored_bytes(take_off(sum_before_page(frame, big_endian_words), frame.data(), 8, big_endian_words));
}

FrameWords frame_words_checking_out(std::span<unsigned char const> sum_before, std::span<unsigned char const> frame,
                                    bool big_endian_words)
{
    if (sum_before.size() < 8 || !is_whole_frame(frame))
        return {};
    // Each pair of words adds to the running sum as first += a + second, second += b + first.
    auto const before = stored_checksum(sum_before.data());
    auto const after = sum_before_page(frame, big_endian_words);
    return {.page = as_stored(after.first - before.first - before.second, big_endian_words),
            .pages_after_commit = as_stored(after.second - before.second - after.first, big_endian_words)};
}

bool log_header_may_store(std::span<unsigned char const> sum, std::uint32_t page_size, std::span<unsigned char const> salt,
                          bool big_endian_words)
{
    if (sum.size() < 8 || salt.size() < 8)
        return false;
    auto const without_count = header_sum_without_count(page_size, salt, big_endian_words);
    auto const stored = stored_checksum(sum.data());
    auto const count = stored.first - without_count.first;
    return stored.second == without_count.second + 2 * count;
}

std::vector<std::uint32_t> first_frame_pages(std::span<unsigned char const> frame, std::uint32_t page_size,
                                             std::span<unsigned char const> salt, bool big_endian_words)
{
    if (!is_whole_frame(frame) || salt.size() < 8)
        return {};
    // After the header's sum (c1, c2) the frame's words (page, 0) give (c1 + page + c2, c2 + that):
    // what its page leaves before it tells c2, so 2k, and then the page.
    auto const without_count = header_sum_without_count(page_size, salt, big_endian_words);
    auto const before_page = sum_before_page(frame, big_endian_words);
    auto const second = before_page.second - before_page.first;
    auto const twice_count = second - without_count.second;
    if (twice_count % 2 != 0)
        return {};
    std::vector<std::uint32_t> pages;
    for (std::uint32_t const count : {twice_count / 2, twice_count / 2 + 0x80000000U})
        pages.push_back(as_stored(before_page.first - (without_count.first + count) - second, big_endian_words));
    return pages;
}

std::optional<std::array<unsigned char, 8>> sum_of_frame(std::span<unsigned char const> sum_before,
                                                         std::span<unsigned char const> frame, bool big_endian_words)
{
    if (sum_before.size() < 8 || !is_whole_frame(frame))
        return std::nullopt;
    auto sum = add_up(stored_checksum(sum_before.data()), frame.data(), 8, big_endian_words);
    return stored_bytes(add_up(sum, frame.data() + frame_header_size, frame.size() - frame_header_size, big_endian_words));
}

bool frame_checks_out(std::span<unsigned char const> sum_before, std::span<unsigned char const> frame,
                      bool big_endian_words)
{
    auto const sum = sum_of_frame(sum_before, frame, big_endian_words);
    return sum && std::equal(sum->begin(), sum->end(), frame.begin() + 16);
}

} // namespace osr::foundation::data::detail
