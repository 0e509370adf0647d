#include "foundation/json/tree.h"

#include "foundation/json/bounded_tree.h"

// Boost.JSON's parser is header-only here; this is the one translation unit that compiles it.
#include <boost/json/src.hpp>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace osr::foundation::json {

namespace {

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

TreeLimits& thread_limits()
{
    thread_local TreeLimits limits;
    return limits;
}

std::optional<std::string>& thread_refusal()
{
    thread_local std::optional<std::string> refusal;
    return refusal;
}

// Spares larger than this are let go, so that one huge document does not pin its memory.
constexpr std::size_t largest_spare = 1U << 16U;

// The pending stack of a large document is let go as well, for the same reason.
void trim(std::vector<detail::Node>& pending)
{
    pending.clear();
    if (pending.capacity() > largest_spare)
        std::vector<detail::Node>().swap(pending);
}

// Takes nlohmann's events and keeps nothing: its reader's verdict on a text, without its tree.
class SyntaxCheck : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, string_t const&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, std::string const&, nlohmann::detail::exception const& error) override
    {
        throw std::runtime_error(error.what());
    }
};

} // namespace

TreeLimitsScope::TreeLimitsScope(TreeLimits limits)
    : previous_(std::exchange(thread_limits(), limits))
{
}

TreeLimitsScope::~TreeLimitsScope()
{
    thread_limits() = previous_;
}

TreeLimits const& TreeLimitsScope::current()
{
    return thread_limits();
}

std::optional<std::string> const& tree_refusal()
{
    return thread_refusal();
}

// Builds the nodes of one text: values wait on a stack until their array or object closes, then
// move, as one run, to the tree, so the elements of each container are neighbours. Of the
// top-level object only the kept members are built, when kept ones are named.
class TreeBuilder {
public:
    static constexpr std::size_t max_array_size = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::size_t max_object_size = std::numeric_limits<std::uint32_t>::max();
    static constexpr std::size_t max_string_size = std::numeric_limits<std::size_t>::max();
    static constexpr std::size_t max_key_size = std::numeric_limits<std::size_t>::max();

    TreeBuilder(Tree& tree, std::string_view source, std::size_t max_values,
                std::optional<std::span<std::string_view const>> kept)
        : tree_(tree)
        , source_(source)
        , pending_(pending_nodes())
        , values_left_(max_values)
        , kept_(kept)
    {
        pending_.clear();
    }
    ~TreeBuilder() { trim(pending_); }
    TreeBuilder(TreeBuilder const&) = delete;
    TreeBuilder& operator=(TreeBuilder const&) = delete;

    [[nodiscard]] bool too_many_values() const { return too_many_values_; }

    // Builds the tree of `text` within the thread's limits, of the top-level object only the kept
    // members when they are named; the refusal of a limit is kept for tree_refusal().
    static bool build(Tree& tree, std::string_view text, std::optional<std::span<std::string_view const>> kept);

    bool on_document_begin(boost::json::error_code&) { return true; }
    bool on_document_end(boost::json::error_code&)
    {
        tree_.nodes_.push_back(pending_.back());
        return true;
    }
    bool on_array_begin(boost::json::error_code& error) { return open(detail::NodeType::Array, error); }
    bool on_array_end(std::size_t, boost::json::error_code&) { return close(); }
    bool on_object_begin(boost::json::error_code& error) { return open(detail::NodeType::Object, error); }
    bool on_object_end(std::size_t, boost::json::error_code&) { return close(); }
    bool on_string_part(boost::json::string_view part, std::size_t, boost::json::error_code&)
    {
        if (!skipping_)
            text_parts_.append(part.data(), part.size());
        return true;
    }
    bool on_string(boost::json::string_view last, std::size_t, boost::json::error_code& error)
    {
        auto* const node = push(detail::NodeType::String, error);
        if (node != nullptr)
            node->text = keep(text_parts_, last);
        return skipped_or(node);
    }
    bool on_key_part(boost::json::string_view part, std::size_t, boost::json::error_code&)
    {
        if (!skipping_)
            key_parts_.append(part.data(), part.size());
        return true;
    }
    bool on_key(boost::json::string_view last, std::size_t, boost::json::error_code&)
    {
        if (skipping_)
            return true;
        key_ = keep(key_parts_, last);
        skipping_ = depth_ == 1 && kept_ && std::ranges::find(*kept_, key_) == kept_->end();
        return true;
    }
    bool on_number_part(boost::json::string_view part, boost::json::error_code&)
    {
        // Numbers of skipped members too: a number that reads as no double fails the text.
        number_parts_.append(part.data(), part.size());
        return true;
    }
    bool on_int64(std::int64_t value, boost::json::string_view, boost::json::error_code& error)
    {
        number_parts_.clear();
        // nlohmann calls every non-negative integer unsigned.
        auto* const node = push(value >= 0 ? detail::NodeType::Unsigned : detail::NodeType::Signed, error);
        if (node != nullptr && value >= 0)
            node->number.unsigned_integer = static_cast<std::uint64_t>(value);
        else if (node != nullptr)
            node->number.signed_integer = value;
        return skipped_or(node);
    }
    bool on_uint64(std::uint64_t value, boost::json::string_view, boost::json::error_code& error)
    {
        number_parts_.clear();
        auto* const node = push(detail::NodeType::Unsigned, error);
        if (node != nullptr)
            node->number.unsigned_integer = value;
        return skipped_or(node);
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
        auto* const node = push(detail::NodeType::Float, error);
        if (node != nullptr)
            node->number.floating = *value;
        return skipped_or(node);
    }
    bool on_bool(bool value, boost::json::error_code& error)
    {
        auto* const node = push(detail::NodeType::Boolean, error);
        if (node != nullptr)
            node->number.boolean = value;
        return skipped_or(node);
    }
    bool on_null(boost::json::error_code& error) { return skipped_or(push(detail::NodeType::Null, error)); }
    bool on_comment_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::json::error_code&) { return true; }

private:
    // A new node on the stack; nothing for a skipped value or, with the error set, when the
    // value would be one too many.
    detail::Node* push(detail::NodeType type, boost::json::error_code& error)
    {
        if (skipping_) {
            if (depth_ == 1)
                skipping_ = false;
            return nullptr;
        }
        if (values_left_ == 0) {
            too_many_values_ = true;
            error = boost::json::error::exception;
            return nullptr;
        }
        --values_left_;
        auto& node = pending_.emplace_back();
        node.type = type;
        node.key = std::exchange(key_, {});
        return &node;
    }

    // True to go on: the value was built, or skipped.
    [[nodiscard]] bool skipped_or(detail::Node const* node) const { return node != nullptr || !too_many_values_; }

    bool open(detail::NodeType type, boost::json::error_code& error)
    {
        if (skipping_) {
            ++depth_;
            return true;
        }
        if (push(type, error) == nullptr)
            return false;
        starts_.push_back(pending_.size());
        ++depth_;
        return true;
    }

    bool close()
    {
        --depth_;
        if (skipping_) {
            skipping_ = depth_ != 1;
            return true;
        }
        auto const children = pending_.begin() + static_cast<std::ptrdiff_t>(starts_.back());
        starts_.pop_back();
        auto const count = static_cast<std::size_t>(pending_.end() - children);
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
    // Where the elements of each open container begin on the stack.
    std::vector<std::size_t> starts_;
    std::size_t values_left_;
    bool too_many_values_ = false;
    std::optional<std::span<std::string_view const>> kept_;
    // Open containers, the skipped ones included; a member of the top-level object is at depth 1.
    std::size_t depth_ = 0;
    // Inside a member of the top-level object that is not kept.
    bool skipping_ = false;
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

bool TreeBuilder::build(Tree& tree, std::string_view text, std::optional<std::span<std::string_view const>> kept)
{
    tree.nodes_.clear();
    tree.owned_.clear();
    auto& refusal = thread_refusal();
    refusal.reset();
    auto const& limits = TreeLimitsScope::current();
    boost::json::parse_options options;
    options.max_depth = limits.max_depth;
    boost::json::basic_parser<TreeBuilder> parser(options, tree, text, limits.max_values, kept);
    boost::json::error_code error;
    auto const used = parser.write_some(false, text.data(), text.size(), error);
    if (!error && used == text.size() && !tree.nodes_.empty())
        return true;
    if (parser.handler().too_many_values())
        refusal = fmt::format("The text holds more than {} values.", limits.max_values);
    else if (error == boost::json::error::too_deep)
        refusal = fmt::format("The text nests deeper than {} levels.", limits.max_depth);
    tree.nodes_.clear();
    tree.owned_.clear();
    if (tree.nodes_.capacity() > largest_spare)
        std::vector<detail::Node>().swap(tree.nodes_);
    return false;
}

bool Tree::parse(std::string_view text)
{
    return TreeBuilder::build(*this, text, std::nullopt);
}

bool parse_kept(Tree& tree, std::string_view text, std::span<std::string_view const> kept)
{
    return TreeBuilder::build(tree, text, kept);
}

void check_syntax(std::string_view text)
{
    SyntaxCheck check;
    nlohmann::json::sax_parse(text, &check);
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
