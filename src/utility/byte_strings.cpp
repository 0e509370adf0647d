/*
 * Searches and edits byte strings without regard to ASCII case: matches are looked up in a folded
 * copy, and each edit is made to both the copy and the original. Folding turns one byte into one
 * byte, so a position found in the copy holds in the text as long as both keep the same length.
 */
#include "utility/byte_strings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace utility {

namespace {

// ASCII letters only, whatever the C locale: under a Turkish one `tolower` keeps 'I' apart from
// 'i', and under a single-byte one it folds letters beyond ASCII.
char fold(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
}

std::string folded(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), fold);
    return result;
}

bool is_digit(char byte)
{
    return byte >= '0' && byte <= '9';
}

} // namespace

bool contains(std::string_view text, std::string_view part)
{
    return part.empty() || folded(text).find(folded(part)) != std::string::npos;
}

void replace_all_case_insensitive(std::string& text, std::string_view search, std::string_view replacement)
{
    if (search.empty())
        return;
    auto search_copy = folded(text);
    auto const needle = folded(search);
    auto position = search_copy.find(needle);
    while (position != std::string::npos) {
        text.replace(position, needle.size(), replacement);
        // The replacement can go in unfolded, because the search resumes behind it.
        search_copy.replace(position, needle.size(), replacement);
        position += replacement.size();
        if (position > search_copy.size())
            break;
        position = search_copy.find(needle, position);
    }
}

void decrement_numbers_after_prefix_case_insensitive(std::string& text, std::string_view prefix)
{
    if (prefix.empty())
        return;
    auto search_copy = folded(text);
    auto const needle = folded(prefix);
    std::size_t position = 0;
    while (position <= text.size()) {
        auto const found = search_copy.find(needle, position);
        if (found == std::string::npos)
            return;
        auto const start = found + needle.size();
        if (start >= text.size() || !is_digit(text[start])) {
            position = start;
            continue;
        }
        auto end = start;
        while (end < text.size() && is_digit(text[end]))
            ++end;
        std::uint64_t number = 0;
        auto const [last, error] = std::from_chars(text.data() + start, text.data() + end, number);
        // from_chars reports a number beyond 64 bits as an error; zero is skipped because
        // subtracting one would wrap around.
        if (error != std::errc() || last != text.data() + end || number == 0) {
            position = end;
            continue;
        }
        auto const lowered = std::to_string(number - 1);
        text.replace(start, end - start, lowered);
        search_copy.replace(start, end - start, lowered);
        // The number may have become shorter: with prefix "st_", "ST_10" has its digits at 3 to 5,
        // becomes "ST_9", and the search resumes at 4.
        position = start + lowered.size();
    }
}

} // namespace utility
