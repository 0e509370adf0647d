#include "carry_oracle_damage.h"

#include "log_rounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <string_view>

namespace kivo::test::carry_oracle {

std::uint32_t Input::number()
{
    std::uint32_t value = 0;
    for (int index = 0; index < 4; ++index)
        value = (value << 8) | byte();
    return value;
}

std::string Input::bytes(std::size_t count)
{
    std::string taken;
    std::mt19937 noise(static_cast<std::uint32_t>(at_));
    for (std::size_t index = 0; index < count; ++index)
        taken.push_back(static_cast<char>(done() ? noise() : byte()));
    return taken;
}

namespace {

using kivo::test::frame_at;
using kivo::test::frame_header_size;
using kivo::test::log_header_size;

void overwrite(std::string& bytes, std::size_t at, std::string_view with)
{
    if (at >= bytes.size())
        return;
    bytes.replace(at, std::min(with.size(), bytes.size() - at), with.substr(0, bytes.size() - at));
}

std::string overwritten(std::string& bytes, std::string_view where, std::size_t at, std::string const& with)
{
    overwrite(bytes, at, with);
    return fmt::format("{} bytes of the {} at {}", with.size(), where, at);
}

// A page's worth of zeros, of one byte, or of noise the input's next byte seeds.
std::string fill_of(Input& input, std::size_t size)
{
    auto const kind = input.byte();
    std::mt19937 noise(input.byte());
    std::string fill(size, kind % 3 == 0 ? '\0' : '\x55');
    if (kind % 3 == 2)
        std::ranges::generate(fill, [&noise] { return static_cast<char>(noise()); });
    return fill;
}

std::size_t frames_in(std::string const& log, std::size_t page_size)
{
    return log.size() > log_header_size ? (log.size() - log_header_size) / (frame_header_size + page_size) : 0;
}

// A frame of the log: of its current round two times in three, where it has one.
std::size_t frame_of(Input& input, std::string const& log, Aim const& aim)
{
    auto const all = frames_in(log, aim.page_size);
    auto const round = std::min(aim.round_frames, all);
    auto const pick = input.byte();
    auto const number = input.number();
    if (all == 0)
        return 0;
    return round > 0 && pick % 3 != 0 ? number % round : number % all;
}

std::string frame_bytes(std::string const& log, std::size_t frame, std::size_t page_size)
{
    return log.substr(frame_at(frame, page_size), frame_header_size + page_size);
}

// A few bytes at a place the input tells: where, how many, then the bytes, each read in turn (the
// order a call's arguments are computed in is the compiler's, and a case must be the same whichever
// built it).
std::string few_bytes(Input& input, std::string& bytes, std::string_view where, std::size_t from, std::size_t within,
                      std::size_t most)
{
    auto const at = from + input.number() % within;
    auto const count = 1 + input.byte() % most;
    return overwritten(bytes, where, at, input.bytes(count));
}

// The page of a frame alone: all of it, or a few bytes of it.
std::string damage_frame_page(Input& input, std::string& log, std::size_t frame, std::size_t page_size)
{
    auto const at = frame_at(frame, page_size) + frame_header_size;
    if (input.byte() % 2 == 0) {
        overwrite(log, at, fill_of(input, page_size));
        return fmt::format("the page of frame {}", frame);
    }
    return fmt::format("frame {}: {}", frame, few_bytes(input, log, "page", at, page_size, 32));
}

std::string big_endian_bytes(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

// The header of a frame alone: zeroed with a wild page number, a few bytes, its page number wild,
// or its salts and sums.
std::string damage_frame_header(Input& input, std::string& log, std::size_t frame, std::size_t page_size)
{
    auto const at = frame_at(frame, page_size);
    switch (input.byte() % 4) {
    case 0: {
        auto const page = input.number();
        overwrite(log, at, big_endian_bytes(page) + std::string(frame_header_size - 4, '\0'));
        return fmt::format("the header of frame {} zeroed, naming page {}", frame, page);
    }
    case 1: {
        auto const within = input.byte() % frame_header_size;
        auto const count = 1 + input.byte() % 8;
        return fmt::format("frame {}: {}", frame, overwritten(log, "header", at + within, input.bytes(count)));
    }
    case 2: {
        auto const page = input.number();
        overwrite(log, at, big_endian_bytes(page));
        return fmt::format("frame {} naming page {}", frame, page);
    }
    default:
        overwrite(log, at + 8, input.bytes(16));
        return fmt::format("the salts and sums of frame {}", frame);
    }
}

// The first frame of the log, as a log begun again over an older round's frames loses it: its
// header zeroed with a wild page number, the log's first 64 bytes noise, the log's header and its
// first three frames noise, or its page number alone wild.
std::string damage_first_frame(Input& input, std::string& log, std::size_t page_size)
{
    if (frames_in(log, page_size) == 0)
        return "nothing";
    switch (input.byte() % 4) {
    case 0: {
        auto const page = input.number();
        overwrite(log, frame_at(0, page_size), big_endian_bytes(page) + std::string(frame_header_size - 4, '\0'));
        return fmt::format("the header of the first frame zeroed, naming page {}", page);
    }
    case 1:
        overwrite(log, 0, input.bytes(64));
        return "the log's first 64 bytes";
    case 2:
        overwrite(log, 0, fill_of(input, frame_at(3, page_size)));
        return "the log's header and its first three frames";
    default: {
        auto const page = input.number();
        overwrite(log, frame_at(0, page_size), big_endian_bytes(page));
        return fmt::format("the first frame naming page {}", page);
    }
    }
}

// Two frames swapped, or one copied over the other, headers and all.
std::string frames_moved(Input& input, std::string& log, Aim const& aim)
{
    if (frames_in(log, aim.page_size) < 2)
        return "nothing";
    auto const one = frame_of(input, log, aim);
    auto const other = frame_of(input, log, aim);
    auto const first = frame_bytes(log, one, aim.page_size);
    auto const second = frame_bytes(log, other, aim.page_size);
    overwrite(log, frame_at(other, aim.page_size), first);
    if (input.byte() % 2 == 0)
        return fmt::format("frame {} copied over frame {}", one, other);
    overwrite(log, frame_at(one, aim.page_size), second);
    return fmt::format("frames {} and {} swapped", one, other);
}

// Two pages of the file swapped, or one copied over the other.
std::string pages_moved(Input& input, std::string& file, std::size_t page_size)
{
    auto const pages = file.size() / page_size;
    if (pages < 2)
        return "nothing";
    auto const one = input.number() % pages;
    auto const other = input.number() % pages;
    auto const first = file.substr(one * page_size, page_size);
    auto const second = file.substr(other * page_size, page_size);
    overwrite(file, other * page_size, first);
    if (input.byte() % 2 == 0)
        return fmt::format("page {} of the file copied over page {}", one + 1, other + 1);
    overwrite(file, one * page_size, second);
    return fmt::format("pages {} and {} of the file swapped", one + 1, other + 1);
}

// The newest copy of a page a document's text lies on: mostly its last, where an edit near the end
// of a text lands.
std::string document_page_damaged(Input& input, std::string& file, std::string& log, Aim const& aim)
{
    if (aim.documents.empty())
        return "nothing";
    auto const& pages = aim.documents[input.number() % aim.documents.size()];
    auto const choice = input.byte();
    auto const copy = choice % 2 == 0 ? pages.back() : pages[choice / 2 % pages.size()];
    auto const how = input.byte();
    if (copy.in_log)
        return how % 3 == 0 ? damage_frame_header(input, log, copy.number, aim.page_size)
                            : damage_frame_page(input, log, copy.number, aim.page_size);
    auto const at = (copy.number - 1) * aim.page_size;
    if (how % 2 == 0) {
        overwrite(file, at, fill_of(input, aim.page_size));
        return fmt::format("page {} of the file", copy.number);
    }
    return few_bytes(input, file, "file", at, aim.page_size, 32);
}

// A commit frame, or the sums of the frame before it, that prove it.
std::string commit_damaged(Input& input, std::string& log, Aim const& aim)
{
    if (aim.commits.empty())
        return "nothing";
    auto const frame = aim.commits[input.number() % aim.commits.size()];
    switch (input.byte() % 4) {
    case 0:
        return damage_frame_page(input, log, frame, aim.page_size);
    case 1:
        return damage_frame_header(input, log, frame, aim.page_size);
    case 2:
        if (frame == 0)
            return overwritten(log, "log's header", 24, input.bytes(8));
        overwrite(log, frame_at(frame - 1, aim.page_size) + 16, input.bytes(8));
        return fmt::format("the sums of frame {}", frame - 1);
    default:
        overwrite(log, frame_at(frame, aim.page_size), fill_of(input, frame_header_size + aim.page_size));
        return fmt::format("frame {}", frame);
    }
}

// The log cut at a frame's end or inside it, or the file at a page's end.
std::string cut_at_boundary(Input& input, std::string& file, std::string& log, Aim const& aim)
{
    if (input.byte() % 3 == 0 || log.empty()) {
        file.resize(std::min(file.size(), (input.number() % (file.size() / aim.page_size + 1)) * aim.page_size));
        return fmt::format("the file cut to {} bytes", file.size());
    }
    auto const frame = frame_of(input, log, aim);
    auto const within = input.byte() % 2 == 0;
    auto const inside = within ? 0 : 1 + input.number() % (frame_header_size + aim.page_size - 1);
    log.resize(std::min(log.size(), frame_at(frame, aim.page_size) + inside));
    return fmt::format("the log cut to {} bytes", log.size());
}

} // namespace

std::string damage_once(Input& input, std::string& file, std::string& log, Aim const& aim)
{
    auto const page_size = aim.page_size;
    auto const frames = frames_in(log, page_size);
    switch (input.byte() % 16) {
    case 0:
        if (file.empty())
            return "nothing";
        return few_bytes(input, file, "file", 0, file.size(), 32);
    case 1:
        if (log.empty())
            return "nothing";
        return few_bytes(input, log, "log", 0, log.size(), 32);
    case 2: {
        if (file.size() < page_size)
            return "nothing";
        auto const page = input.number() % (file.size() / page_size);
        overwrite(file, page * page_size, fill_of(input, page_size));
        return fmt::format("page {} of the file", page + 1);
    }
    case 3: {
        if (frames == 0)
            return "nothing";
        auto const frame = input.number() % frames;
        auto const at = frame_at(frame, page_size);
        auto const part = input.byte() % 3;
        if (part == 0) {
            auto const within = input.byte() % frame_header_size;
            auto const count = 1 + input.byte() % 8;
            return fmt::format("frame {}: {}", frame, overwritten(log, "header", at + within, input.bytes(count)));
        }
        if (part == 1)
            return fmt::format("frame {}: {}", frame, few_bytes(input, log, "page", at + frame_header_size, page_size, 32));
        overwrite(log, at + frame_header_size, fill_of(input, page_size));
        return fmt::format("the page of frame {}", frame);
    }
    case 4: {
        auto const at = input.byte() % 100;
        auto const count = 1 + input.byte() % 100;
        return overwritten(file, "file's header", at, input.bytes(count).substr(0, 100));
    }
    case 5:
        file.resize(file.empty() ? 0 : input.number() % (file.size() + 1));
        return fmt::format("the file cut to {} bytes", file.size());
    case 6:
        log.resize(log.empty() ? 0 : input.number() % (log.size() + 1));
        return fmt::format("the log cut to {} bytes", log.size());
    case 7: {
        if (log.empty())
            return "nothing";
        auto const at = input.byte() % log_header_size;
        auto const count = 1 + input.byte() % log_header_size;
        return overwritten(log, "log's header", at, input.bytes(count));
    }
    case 8:
        return frames == 0 ? "nothing" : damage_frame_page(input, log, frame_of(input, log, aim), page_size);
    case 9:
        return frames == 0 ? "nothing" : damage_frame_header(input, log, frame_of(input, log, aim), page_size);
    case 10:
        return damage_first_frame(input, log, page_size);
    case 11:
        return frames_moved(input, log, aim);
    case 12:
        return pages_moved(input, file, page_size);
    case 13:
        return document_page_damaged(input, file, log, aim);
    case 14:
        return commit_damaged(input, log, aim);
    default:
        return cut_at_boundary(input, file, log, aim);
    }
}

} // namespace kivo::test::carry_oracle
