/*
 * Gets the version number out of a stored document's text in three ways that share one field name
 * and one number parser. The strict way streams the whole text through a probe that notes the kind
 * of the top value and of the version field, and throws when either is unusable. The quick way
 * matches only the first characters of the text, and the last looks the field up in a tree already
 * built; both answer with nothing instead of throwing.
 */
#include "foundation/data/templates/document_version.h"

#include "foundation/json/tree.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>

namespace osr::foundation::data::detail {

namespace {

constexpr std::string_view version_field = "derived_version";

// Walks the whole text without building it, so that a large document costs one pass and no
// allocation beyond the version itself, and a broken text is still refused as a whole.
class VersionProbe : public nlohmann::json_sax<nlohmann::json> {
public:
    // Why the text holds no usable version, as the codec's reader words it; empty when it does.
    [[nodiscard]] std::optional<std::string> problem() const
    {
        if (top_kind_ != "object")
            return fmt::format("Expected an object, got {}.", top_kind_);
        if (!version_kind_)
            return fmt::format("Field named '{}' not found.", version_field);
        if (*version_kind_ != "string")
            return fmt::format("Failed to read field '{}': Expected a string, got {}.", version_field, *version_kind_);
        return std::nullopt;
    }
    [[nodiscard]] std::string const& version() const { return version_; }

    bool null() override { return value("null"); }
    bool boolean(bool) override { return value("boolean"); }
    bool number_integer(number_integer_t) override { return value("number"); }
    bool number_unsigned(number_unsigned_t) override { return value("number"); }
    bool number_float(number_float_t, string_t const&) override { return value("number"); }
    bool binary(binary_t&) override { return value("binary"); }
    bool string(string_t& text) override
    {
        if (at_version())
            version_ = text;
        return value("string");
    }
    bool start_object(std::size_t) override { return open("object"); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open("array"); }
    bool end_array() override { return close(); }
    // Only keys of the outermost object count. Keys further down leave the flag alone, and
    // at_version() ignores it there because the depth is above 1.
    bool key(string_t& name) override
    {
        if (depth_ == 1)
            pending_version_ = name == version_field;
        return true;
    }
    // Throwing, where returning false would merely stop the parse, lets the caller ignore the
    // result of sax_parse.
    bool parse_error(std::size_t, std::string const&, nlohmann::detail::exception const& error) override
    {
        throw std::runtime_error(error.what());
    }

private:
    [[nodiscard]] bool at_version() const { return depth_ == 1 && pending_version_; }
    // A later duplicate of the field wins, as it does when the text is read as a whole.
    bool value(std::string_view kind)
    {
        if (depth_ == 0)
            top_kind_ = kind;
        if (at_version())
            version_kind_ = kind;
        return true;
    }
    bool open(std::string_view kind)
    {
        // Recorded before the depth grows, so a container counts as a value of its parent: for
        // {"derived_version":{}} the field's kind becomes "object" at depth 1, and problem()
        // reports it.
        value(kind);
        ++depth_;
        return true;
    }
    bool close()
    {
        --depth_;
        return true;
    }

    int depth_ = 0;
    bool pending_version_ = false;
    std::string_view top_kind_;
    // Unset means the field never came, which problem() words differently from a field of the
    // wrong kind.
    std::optional<std::string_view> version_kind_;
    std::string version_;
};

} // namespace

namespace {

// The decimal number at the start of the field's text, after white space.
std::optional<std::uint64_t> version_number(std::string_view text)
{
    auto const* begin = text.data();
    auto const* const end = begin + text.size();
    // from_chars skips no white space itself; the range covers tab, line feed, vertical tab, form
    // feed and carriage return.
    while (begin != end && (*begin == ' ' || (*begin >= '\t' && *begin <= '\r')))
        ++begin;
    std::uint64_t version = 0;
    auto const [stop, error] = std::from_chars(begin, end, version);
    // What follows the digits is ignored, so " 12-a" gives 12. A sign, a missing digit or a number
    // beyond 64 bits gives nothing.
    if (error != std::errc{} || stop == begin)
        return std::nullopt;
    return version;
}

} // namespace

std::uint64_t read_document_version(std::string_view stored_text)
{
    VersionProbe probe;
    nlohmann::json::sax_parse(stored_text, &probe);
    if (auto const problem = probe.problem())
        throw std::runtime_error(*problem);

    auto const& text = probe.version();
    if (text.empty())
        throw std::runtime_error(fmt::format("Missing version field '{}'", version_field));
    auto const version = version_number(text);
    if (!version)
        throw std::runtime_error(fmt::format("Invalid version field '{}' value '{}'", version_field, text));
    return *version;
}

// Nothing here means only that the text does not begin with a plainly written version, for
// instance because another field comes first. The text after the value is not checked.
std::optional<std::uint64_t> leading_document_version(std::string_view stored_text)
{
    auto rest = stored_text;
    // Skips JSON white space, then drops the token; on a mismatch `rest` stays as it was.
    auto const take = [&rest](std::string_view token) {
        auto const start = rest.find_first_not_of(" \t\n\r");
        if (start == std::string_view::npos || rest.substr(start, token.size()) != token)
            return false;
        rest.remove_prefix(start + token.size());
        return true;
    };
    if (!take("{") || !take("\"") || !rest.starts_with(version_field))
        return std::nullopt;
    rest.remove_prefix(version_field.size());
    // The closing quote must follow at once, or a longer name with the same beginning would match.
    if (!rest.starts_with('"'))
        return std::nullopt;
    rest.remove_prefix(1);
    if (!take(":") || !take("\""))
        return std::nullopt;
    // A backslash before the closing quote means an escape, which is not decoded here, so the
    // answer is nothing.
    auto const end = rest.find_first_of("\"\\");
    if (end == std::string_view::npos || rest[end] != '"')
        return std::nullopt;
    return version_number(rest.substr(0, end));
}

std::optional<std::uint64_t> document_version_of(json::TreeValue const& document)
{
    auto const field = document.find(version_field);
    if (field == document.end() || !field->is_string())
        return std::nullopt;
    return version_number(field->string());
}

} // namespace osr::foundation::data::detail
