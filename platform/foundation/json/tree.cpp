#include "foundation/json/tree.h"

// Boost.JSON's parser is header-only here; this is the one translation unit that compiles it.
#include <boost/json/src.hpp>

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace osr::foundation::json {

namespace {

// Deeper documents are handed to nlohmann's reader, which has no depth limit of its own.
constexpr std::size_t max_depth = 4096;

// The nearest double of a JSON number text, correctly rounded (Boost 1.81's own conversion is
// not). Nothing for a number too large for a double, which nlohmann refuses too; a number too
// small reads as zero, as nlohmann reads it.
std::optional<double> number_of(std::string_view text)
{
    double value = 0;
    auto const [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && end == text.data() + text.size())
        return value;
    if (error != std::errc::result_out_of_range)
        return std::nullopt;
    auto const exponent = text.find_first_of("eE");
    bool const tiny = exponent != std::string_view::npos && exponent + 1 < text.size() && text[exponent + 1] == '-';
    if (!tiny)
        return std::nullopt;
    return text.front() == '-' ? -0.0 : 0.0;
}

// Storage reused by the trees of one thread, one document after the other.
std::vector<detail::Node>& spare_nodes()
{
    thread_local std::vector<detail::Node> spare;
    return spare;
}

std::vector<detail::Node>& pending_nodes()
{
    thread_local std::vector<detail::Node> pending;
    return pending;
}

// Spares larger than this are let go, so that one huge document does not pin its memory.
constexpr std::size_t largest_spare = 1U << 16U;

} // namespace

// Builds the nodes of one text: values wait on a stack until their array or object closes, then
// move, as one run, to the tree, so the elements of each container are neighbours.
class TreeBuilder {
public:
    static constexpr std::size_t max_array_size = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::size_t max_object_size = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::size_t max_string_size = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t max_key_size = std::numeric_limits<std::size_t>::max();

    TreeBuilder(Tree& tree, std::string_view source)
        : tree_(tree)
        , source_(source)
        , pending_(pending_nodes())
    {
        pending_.clear();
    }

    bool on_document_begin(boost::json::error_code&) { return true; }
    bool on_document_end(boost::json::error_code&)
    {
        tree_.nodes_.push_back(pending_.back());
        return true;
    }
    bool on_array_begin(boost::json::error_code&) { return open(detail::NodeType::Array); }
    bool on_array_end(std::size_t count, boost::json::error_code&) { return close(count); }
    bool on_object_begin(boost::json::error_code&) { return open(detail::NodeType::Object); }
    bool on_object_end(std::size_t count, boost::json::error_code&) { return close(count); }
    bool on_string_part(boost::json::string_view part, std::size_t, boost::json::error_code&)
    {
        text_parts_.append(part.data(), part.size());
        return true;
    }
    bool on_string(boost::json::string_view last, std::size_t, boost::json::error_code&)
    {
        auto& node = push(detail::NodeType::String);
        node.text = keep(text_parts_, last);
        return true;
    }
    bool on_key_part(boost::json::string_view part, std::size_t, boost::json::error_code&)
    {
        key_parts_.append(part.data(), part.size());
        return true;
    }
    bool on_key(boost::json::string_view last, std::size_t, boost::json::error_code&)
    {
        key_ = keep(key_parts_, last);
        return true;
    }
    bool on_number_part(boost::json::string_view part, boost::json::error_code&)
    {
        number_parts_.append(part.data(), part.size());
        return true;
    }
    bool on_int64(std::int64_t value, boost::json::string_view, boost::json::error_code&)
    {
        number_parts_.clear();
        // nlohmann calls every non-negative integer unsigned.
        if (value >= 0)
            push(detail::NodeType::Unsigned).number.unsigned_integer = static_cast<std::uint64_t>(value);
        else
            push(detail::NodeType::Signed).number.signed_integer = value;
        return true;
    }
    bool on_uint64(std::uint64_t value, boost::json::string_view, boost::json::error_code&)
    {
        number_parts_.clear();
        push(detail::NodeType::Unsigned).number.unsigned_integer = value;
        return true;
    }
    bool on_double(double, boost::json::string_view last, boost::json::error_code& error)
    {
        number_parts_.append(last.data(), last.size());
        auto const value = number_of(number_parts_);
        number_parts_.clear();
        if (!value) {
            error = boost::json::error::exponent_overflow;
            return false;
        }
        push(detail::NodeType::Float).number.floating = *value;
        return true;
    }
    bool on_bool(bool value, boost::json::error_code&)
    {
        push(detail::NodeType::Boolean).number.boolean = value;
        return true;
    }
    bool on_null(boost::json::error_code&)
    {
        push(detail::NodeType::Null);
        return true;
    }
    bool on_comment_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::json::error_code&) { return true; }

private:
    detail::Node& push(detail::NodeType type)
    {
        auto& node = pending_.emplace_back();
        node.type = type;
        node.key = std::exchange(key_, {});
        return node;
    }

    bool open(detail::NodeType type)
    {
        push(type);
        return true;
    }

    bool close(std::size_t count)
    {
        auto const children = pending_.end() - static_cast<std::ptrdiff_t>(count);
        auto& container = *(children - 1);
        container.first = static_cast<std::uint32_t>(tree_.nodes_.size());
        container.count = static_cast<std::uint32_t>(count);
        tree_.nodes_.insert(tree_.nodes_.end(), children, pending_.end());
        pending_.erase(children, pending_.end());
        return true;
    }

    // A view of the text: into the source where the parser handed out a piece of it, else a copy.
    std::string_view keep(std::string& parts, boost::json::string_view last)
    {
        if (parts.empty() && last.data() >= source_.data() && last.data() + last.size() <= source_.data() + source_.size())
            return {last.data(), last.size()};
        parts.append(last.data(), last.size());
        auto const& owned = tree_.owned_.emplace_back(std::move(parts));
        parts.clear();
        return owned;
    }

    Tree& tree_;
    std::string_view source_;
    std::vector<detail::Node>& pending_;
    std::string_view key_;
    std::string text_parts_;
    std::string key_parts_;
    std::string number_parts_;
};

Tree::Tree()
    : nodes_(std::move(spare_nodes()))
{
    nodes_.clear();
}

Tree::~Tree()
{
    if (nodes_.capacity() <= largest_spare && nodes_.capacity() > spare_nodes().capacity())
        spare_nodes() = std::move(nodes_);
}

bool Tree::parse(std::string_view text)
{
    nodes_.clear();
    owned_.clear();
    boost::json::parse_options options;
    options.max_depth = max_depth;
    boost::json::basic_parser<TreeBuilder> parser(options, *this, text);
    boost::json::error_code error;
    auto const used = parser.write_some(false, text.data(), text.size(), error);
    if (error || used != text.size() || nodes_.empty()) {
        nodes_.clear();
        owned_.clear();
        return false;
    }
    return true;
}

char const* TreeValue::type_name() const
{
    switch (type()) {
    case detail::NodeType::Null:
        return "null";
    case detail::NodeType::Boolean:
        return "boolean";
    case detail::NodeType::Signed:
    case detail::NodeType::Unsigned:
    case detail::NodeType::Float:
        return "number";
    case detail::NodeType::String:
        return "string";
    case detail::NodeType::Array:
        return "array";
    case detail::NodeType::Object:
        return "object";
    }
    return "null";
}

TreeMember TreeValue::find(std::string_view name) const
{
    if (!is_object())
        return {};
    auto const* const begin = tree_->nodes_.data() + node_->first;
    for (auto const* member = begin + node_->count; member != begin;) {
        --member;
        if (member->key == name)
            return TreeMember(TreeValue(*tree_, *member));
    }
    return {};
}

std::vector<std::pair<std::string_view, TreeValue>> TreeValue::items() const
{
    std::vector<std::pair<std::string_view, TreeValue>> members;
    if (!is_object())
        return members;
    members.reserve(node_->count);
    for (std::uint32_t i = 0; i < node_->count; ++i) {
        auto const& member = tree_->nodes_[node_->first + i];
        members.emplace_back(member.key, TreeValue(*tree_, member));
    }
    return members;
}

} // namespace osr::foundation::json
