/*
 * Makes JSON texts that follow from their arguments alone, and checks texts read back.
 * document_text lays down the envelope and the kind's settings, adds items while they fit, fills
 * up to the size with a comment of letters and seals it all with a digest. edited_near_end takes
 * the seal off, changes bytes of the comment and seals again. problem_of works the digest out
 * anew, while shape_problem_of looks only at the JSON and the key of the items. Every choice comes
 * from one Numbers seeded with the variant, so a draw added or moved changes all that follows it.
 */
#include "carry_oracle_texts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace kivo::test::carry_oracle {

namespace {

constexpr std::string_view digest_key = R"(,"digest":")";
// The comment a text ends with is never shorter: an edit near the end changes bytes of it alone.
constexpr std::size_t least_comment = 48;
// The key's 11 characters, 16 hex digits and the closing quote and brace: 29 bytes at the end of
// every text.
constexpr std::size_t digest_tail = digest_key.size() + 16 + 2;
// Closes the items' array first, so it can only follow an item or the array's opening.
constexpr std::string_view comment_key = R"(],"comment":")";

// Each step can be undone (an exclusive or, then an odd factor modulo 2^64), so two texts that
// differ in one byte alone never share a digest. The bytes are taken unsigned: a negative char
// would widen to other bits where char is signed.
std::uint64_t digest(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char const c : text)
        hash = (hash ^ c) * 0x100000001b3ULL;
    return hash;
}

// Numbers that follow from a variant, the same on every machine.
class Numbers {
public:
    explicit Numbers(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        // The state moves on by an odd step, so it takes 2^64 draws to come round again; the lines
        // below only mix a copy of it. The products are meant to wrap.
        auto z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // The result is 0 to bound - 1; a bound of 0 would divide by zero.
    std::uint64_t below(std::uint64_t bound) { return next() % bound; }
    std::string uuid()
    {
        // Takes two draws. The fixed 4 and 8 give the form of a random (version 4) UUID.
        auto const high = next();
        auto const low = next();
        return fmt::format("{:08x}-{:04x}-4{:03x}-8{:03x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                           low >> 52, low & 0xffffffffffffULL);
    }
    std::string letters(std::size_t count)
    {
        std::string made(count, ' ');
        // Letters and the space alone: nothing here needs escaping in JSON, so the length asked
        // for is the length written.
        for (auto& c : made)
            c = "abcdefghijklmnopqrstuvwxyz "[below(27)];
        return made;
    }

private:
    std::uint64_t state_;
};

constexpr std::array<std::string_view, 8> wells_of_column{"A", "B", "C", "D", "E", "F", "G", "H"};

// Each number is drawn in a statement of its own: the order a call's arguments are computed in is
// the compiler's, and a text must be the same whichever built it.
std::string common_of(Kind kind, std::string const& id, std::string const& mark, Numbers& numbers)
{
    auto const name = kind == Kind::Result ? fmt::format("Run {}", numbers.below(100000))
                                           : fmt::format("Protein assay {}", numbers.below(100000));
    auto const name_entry = numbers.uuid();
    auto const author_entry = numbers.uuid();
    // The start is relied on elsewhere: shape_problem_of wants the text to begin with
    // "derived_version", and the workload finds a text's id as the first thing inside "common".
    return fmt::format(
        R"({{"derived_version":"{}","common":{{"id":"{}","created":"2026-01-01T08:00:00.000000Z","last_user_modified":"{}",)"
        R"("last_system_modified":"{}","type":{},"creator_name":"Kivo","creator_version":"2026.1.0","meta_entries":[)"
        R"({{"id":"{}","key":"osr.foundation.data.common.name","value":"{}"}},{{"id":"{}","key":"author","value":"J. Laboratory"}}]}})",
        kind == Kind::Result ? 4 : 8, id, mark, mark, kind == Kind::CuvetteProtocol ? 1 : 4, name_entry, name,
        author_entry);
}

// What comes between the envelope and the items of the kind, and the items' array.
std::string settings_of(Kind kind, Numbers& numbers)
{
    // Each kind's text ends just inside the open array of its items, so the first item follows
    // without a comma. The array's key must stay the one shape_problem_of looks for.
    switch (kind) {
    case Kind::CuvetteProtocol: {
        auto const minutes = 5 + numbers.below(20);
        auto const config = numbers.uuid();
        auto const first = 540 + numbers.below(40);
        auto const second = 600 + numbers.below(50);
        return fmt::format(
            R"(,"description":"Total protein in cell lysates against a BSA standard series, read after {} min.",)"
            R"("readout_config":{{"id":"{}","urn":"osr.plq.protocol.readout_config","wavelengths":[{},{}],"bandwidth":5}},)"
            R"("steps":[)",
            minutes, config, first, second);
    }
    case Kind::PlateProtocol: {
        auto const starred = numbers.below(2) == 0;
        auto const kinetic = numbers.uuid();
        auto const interval = 10 + numbers.below(50);
        auto const readout = numbers.uuid();
        auto const excitation = 470 + numbers.below(30);
        auto const emission = 510 + numbers.below(30);
        return fmt::format(
            R"(,"starred":{},"kinetic_config":{{"id":"{}","urn":"osr.mvx.protocol.kinetic_config","interval_seconds":{},)"
            R"("duration_seconds":600,"is_infinite_duration":false}},"readout_config":{{"id":"{}",)"
            R"("urn":"osr.mvx.protocol.readout_config","filter_sets":[{{"excitation_wavelength":{},"measurement_wavelength":{}}}]}},)"
            R"("fitting":{{"algorithm":"FourPL","unit":"ng/mL"}},"plate_layout":[)",
            starred ? "true" : "false", kinetic, interval, readout, excitation, emission);
    }
    case Kind::Result: {
        auto const protocol = numbers.uuid();
        auto const passed = numbers.below(4) != 0;
        // Two things stay open here, the "kinetic" object and its array, unlike the other kinds;
        // document_text closes both.
        return fmt::format(
            R"(,"protocol":{{"derived_version":"4","common":{{"id":"{}","type":4,"creator_name":"Kivo"}},)"
            R"("measurement_method":"Kinetic","filter_sets":[{{"excitation_wavelength":485,"measurement_wavelength":520}}]}},)"
            R"("workflow_state":"Finished","validation":{{"passed":{}}},"kinetic":{{"measurements":[)",
            protocol, passed ? "true" : "false");
    }
    }
    return {};
}

// The kind's next item: a step or a note of a protocol, a well of a plate layout, a cycle of a run.
std::string item_of(Kind kind, std::size_t index, Numbers& numbers)
{
    switch (kind) {
    case Kind::CuvetteProtocol: {
        auto const step = numbers.uuid();
        auto const first = 540 + numbers.below(40);
        auto const factor = static_cast<double>(numbers.below(100000)) / 1000.0;
        auto const second = 600 + numbers.below(50);
        // A fixed number of decimals, so the factor is written the same way each time: 1.5 becomes
        // 1.500.
        return fmt::format(
            R"({{"id":"{}","urn":"osr.plq.protocol.step","name":"Step {}","formula":{{"text":"A{} - {:.3f} * B{}"}},)"
            R"("note":"Mix gently, avoid bubbles; check the blank stays below 0.05 OD before accepting cuvette {}."}})",
            step, index + 1, first, factor, second, index + 1);
    }
    case Kind::PlateProtocol: {
        auto const component = std::array{"BK", "ST", "SA", "CT"}[numbers.below(4)];
        auto const replicate = 1 + numbers.below(3);
        auto const concentration = static_cast<double>(numbers.below(10000000)) / 10000.0;
        auto const dilution = 1 + numbers.below(20);
        // Wells run down the plate's eight rows, then on to the next of twelve columns: index 9 is
        // B2, and index 96 is A1 again.
        return fmt::format(
            R"({{"well":"{}{}","component":"{}","replicate":{},"concentration":{:.4f},"dilution":{}}})",
            wells_of_column[index % 8], 1 + index / 8 % 12, component, replicate, concentration, dilution);
    }
    case Kind::Result: {
        // One cycle a second: index 75 is at 09:01:15, and the clock starts over after 3600
        // cycles.
        auto cycle = fmt::format(R"({{"at":"2026-01-01T09:{:02}:{:02}.000000Z","plates":[{{"values":[)", index / 60 % 60,
                                 index % 60);
        for (std::size_t well = 0; well < 96; ++well)
            cycle += fmt::format(R"({}{{"v":{:.2f},"u":"RFU"}})", well == 0 ? "" : ",",
                                 1000.0 + static_cast<double>(numbers.below(9000000)) / 100.0);
        return cycle + "]}]}";
    }
    }
    return {};
}

// `body` comes with its comment's quote closed but its object open. The digest covers just that
// much, and its 16 digits keep leading zeros, so the seal's length never varies.
std::string with_digest(std::string body)
{
    auto const sum = digest(body);
    return fmt::format("{}{}{:016x}\"}}", body, digest_key, sum);
}

} // namespace

// Each kind has a type of its own, which lets the workload tell the kinds' documents apart by type
// alone.
std::string_view type_of(Kind kind)
{
    switch (kind) {
    case Kind::CuvetteProtocol:
        return "plq";
    case Kind::PlateProtocol:
        return "mvx";
    case Kind::Result:
        return "result";
    }
    return {};
}

std::string document_text(Kind kind, std::string const& id, std::string const& mark, std::uint64_t variant,
                          std::size_t size)
{
    Numbers numbers(variant);
    auto body = common_of(kind, id, mark, numbers);
    body += settings_of(kind, numbers);
    auto const closing = comment_key.size() + 1 + (kind == Kind::Result ? 2 : 0);
    for (std::size_t index = 0;; ++index) {
        auto item = (index == 0 ? "" : ",") + item_of(kind, index, numbers);
        // Counts what must still follow before an item is taken, so the comment keeps its least
        // length. An item that does not fit is dropped, though its draws are spent.
        if (body.size() + item.size() + closing + least_comment + digest_tail > size)
            break;
        body += item;
    }
    // A result's cycles lie inside its "kinetic" object: its comment closes that too.
    body += kind == Kind::Result ? R"(]},"comment":")" : comment_key;
    // The 1 is the comment's closing quote. With a body of 3900 bytes and a size of 4096, used is
    // 3930 and the comment gets 166 letters: 3900 + 166 + 1 + 29 is 4096. A size too small still
    // gets 48 letters, and the text comes out longer than asked.
    auto const used = body.size() + 1 + digest_tail;
    body += numbers.letters(used + least_comment > size ? least_comment : size - used);
    body += '"';
    return with_digest(std::move(body));
}

std::string edited_near_end(std::string const& text, std::uint64_t variant)
{
    auto const at = text.rfind(digest_key);
    Numbers numbers(variant);
    auto body = text.substr(0, at);
    // A run of bytes within the comment, never its closing quote.
    auto const edited = 1 + numbers.below(8);
    // The last byte of `body` is the closing quote. With 8 bytes to edit, the run starts 9 to 48
    // bytes before the end, and the comment's letters fill at least the 48 before the quote.
    auto const from = body.size() - 1 - edited - numbers.below(least_comment - edited);
    for (std::size_t index = from; index < from + edited; ++index)
        body[index] = body[index] == 'q' ? 'z' : 'q';
    return with_digest(std::move(body));
}

std::optional<std::string> problem_of(std::string_view text)
{
    auto const at = text.rfind(digest_key);
    // A text cut short mostly fails on its ending, before a digest is worked out; one with fewer
    // or more than 16 digits compares unequal.
    if (at == std::string_view::npos || !text.ends_with("\"}")
        || text.substr(at + digest_key.size(), text.size() - at - digest_key.size() - 2)
               != fmt::format("{:016x}", digest(text.substr(0, at))))
        return "its digest does not match";
    return std::nullopt;
}

std::optional<std::string> shape_problem_of(Kind kind, std::string_view text)
{
    constexpr std::string_view envelope = R"({"derived_version":")";
    auto const items = kind == Kind::CuvetteProtocol ? R"("steps":[)"
                     : kind == Kind::PlateProtocol   ? R"("plate_layout":[)"
                                                     : R"("kinetic":{"measurements":[)";
    if (!text.starts_with(envelope) || !nlohmann::json::accept(text))
        return "it is no JSON object of a stored document";
    // Looks for the key anywhere in the text, not at its place in the object; the parse before it
    // has only shown that the text is JSON.
    if (text.find(items) == std::string_view::npos)
        return fmt::format("it has no {}", items);
    return std::nullopt;
}

} // namespace kivo::test::carry_oracle
