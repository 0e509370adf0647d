#pragma once

// Limits on the trees parsed from outside input, and the readers that keep to them. A text that
// nests deeper, or holds more values, than the limits in force on the parsing thread is refused
// whole (Tree::parse gives false and tree_refusal() says why) as soon as its tree reaches them,
// so that a small hostile text cannot grow a tree many times its size.

#include "foundation/json/attributes.h"
#include "foundation/json/codec.h"
#include "foundation/json/struct_codec.h"
#include "foundation/json/tree.h"

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace osr::foundation::json {

struct TreeLimits {
    // No stored document nests deeper than a few dozen levels.
    std::size_t max_depth = 512;
    // Values built (the members parse_kept skips do not count).
    std::size_t max_values = std::numeric_limits<std::size_t>::max();
};

// Tighter limits for the trees parsed on this thread while it lives: a reader of a file from
// outside puts one around its decoding, so that every tree parsed below it is bounded too.
class TreeLimitsScope {
public:
    explicit TreeLimitsScope(TreeLimits limits);
    ~TreeLimitsScope();
    TreeLimitsScope(TreeLimitsScope const&) = delete;
    TreeLimitsScope& operator=(TreeLimitsScope const&) = delete;

    // The limits in force on this thread.
    [[nodiscard]] static TreeLimits const& current();

private:
    TreeLimits previous_;
};

// Why the last parse on this thread stopped at a limit ("The text nests deeper than 512
// levels."); nothing after a parse that read its text, or refused it as no JSON.
[[nodiscard]] std::optional<std::string> const& tree_refusal();

// Tree::parse, but of the top-level object only the members named in `kept` are built: the
// others are checked as JSON and skipped, so that what no reader asks for costs no memory.
bool parse_kept(Tree& tree, std::string_view text, std::span<std::string_view const> kept);

// Throws std::runtime_error with nlohmann's message for a text that is no JSON value, as
// nlohmann::json::parse words it, without building its tree; returns for a text that is one.
void check_syntax(std::string_view text);

// json::read within the limits: a text beyond them fails with the limit as the message, a text
// that is no JSON with nlohmann's message, neither building more than the limits allow.
template<class T>
T read_bounded(std::string_view text)
{
    Tree tree;
    if (tree.parse(text))
        return from_json<T>(tree.root());
    if (auto const& refusal = tree_refusal())
        throw std::runtime_error(*refusal);
    check_syntax(text);
    throw std::runtime_error("The text is no JSON value.");
}

namespace detail {

template<class T>
constexpr std::size_t member_count()
{
    std::size_t count = boost::mp11::mp_size<boost::describe::describe_members<T, any_access>>::value;
    boost::mp11::mp_for_each<boost::describe::describe_bases<T, any_access>>(
        [&](auto base) { count += member_count<typename decltype(base)::type>(); });
    return count;
}

template<class T>
constexpr std::string_view* add_member_names(std::string_view* out)
{
    boost::mp11::mp_for_each<boost::describe::describe_bases<T, any_access>>(
        [&](auto base) { out = add_member_names<typename decltype(base)::type>(out); });
    boost::mp11::mp_for_each<boost::describe::describe_members<T, any_access>>(
        [&](auto member) { *out++ = stored_name<T>(member.name); });
    return out;
}

} // namespace detail

// The names a read of the described record T asks its object for: its members' and its bases'.
template<class T>
    requires detail::described_record<T>
inline constexpr auto member_names = [] {
    std::array<std::string_view, detail::member_count<T>()> names{};
    detail::add_member_names<T>(names.data());
    return names;
}();

} // namespace osr::foundation::json
