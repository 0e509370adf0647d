#pragma once

// The damage the carry oracle does to a database's file and log, a step at a time as an input's
// bytes tell it: bytes, pages and cuts anywhere, and damage aimed where SQLite's own writes make a
// reader's evidence thin: a log frame's page alone or its header alone, the log's header, the
// first frame of a log begun again, frames or pages swapped or copied over each other, the
// commit frames, and the pages a document's newest text lies on.

#include "carry_oracle_pages.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kivo::test::carry_oracle {

// The input's bytes in turn; zeros once they run out.
class Input {
public:
    explicit Input(std::span<std::uint8_t const> bytes) : bytes_(bytes) {}
    [[nodiscard]] bool done() const { return at_ >= bytes_.size(); }
    std::uint8_t byte() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
    std::uint32_t number();
    // `count` bytes to write: the input's, else noise from the last byte taken.
    std::string bytes(std::size_t count);

private:
    std::span<std::uint8_t const> bytes_;
    std::size_t at_ = 0;
};

// What the damage aims at in the undamaged files.
struct Aim {
    std::size_t page_size = 0;
    // Frames of the log's current round, and the frames of its commits.
    std::size_t round_frames = 0;
    std::vector<std::size_t> commits;
    // The pages of each document of the newest committed state, where they are known.
    std::vector<std::vector<PageCopy>> documents;
};

// One step of damage, as the input's next bytes tell it; what it did.
std::string damage_once(Input& input, std::string& file, std::string& log, Aim const& aim);

} // namespace kivo::test::carry_oracle
