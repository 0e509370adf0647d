#pragma once

// A read-only JSON tree built in one pass over a text, for the codec's readers. It answers the
// part of nlohmann's interface the codecs read through (is_*, type_name, get, find, items, size,
// operator[]), so every Codec<T>::read works on it unchanged, and it is several times cheaper to
// build than nlohmann's tree: strings without escapes are views into the text, the values of one
// document sit in one array, and nothing is sorted or hashed.
//
// Numbers read as nlohmann reads them: integers exactly as signed or unsigned 64 bits, other
// numbers correctly rounded to the nearest double. Of duplicate keys the last one counts.
//
// The tree refers to the text it was built from: the text must outlive it.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace osr::foundation::json {

class Tree;
class TreeMember;

namespace detail {

enum class NodeType : std::uint8_t { Null, Boolean, Signed, Unsigned, Float, String, Array, Object };

struct Node {
    NodeType type = NodeType::Null;
    // Arrays and objects: their elements are nodes [first, first + count) of the tree.
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    union {
        bool boolean;
        std::int64_t signed_integer;
        std::uint64_t unsigned_integer;
        double floating;
    } number{};
    std::string_view text;
    // The member name of an element of an object.
    std::string_view key;
};

} // namespace detail

// One value of a Tree.
class TreeValue {
public:
    TreeValue(Tree const& tree, detail::Node const& node)
        : tree_(&tree)
        , node_(&node)
    {
    }

    // The elements of an array, by index.
    class Elements {
    public:
        Elements(Tree const& tree, detail::Node const& node)
            : tree_(&tree)
            , node_(&node)
        {
        }
        [[nodiscard]] std::size_t size() const { return node_->count; }
        [[nodiscard]] TreeValue operator[](std::size_t index) const;

    private:
        Tree const* tree_;
        detail::Node const* node_;
    };
    using array_t = Elements;

    [[nodiscard]] bool is_null() const { return type() == detail::NodeType::Null; }
    [[nodiscard]] bool is_boolean() const { return type() == detail::NodeType::Boolean; }
    [[nodiscard]] bool is_number() const
    {
        return type() == detail::NodeType::Signed || type() == detail::NodeType::Unsigned
            || type() == detail::NodeType::Float;
    }
    [[nodiscard]] bool is_number_integer() const
    {
        return type() == detail::NodeType::Signed || type() == detail::NodeType::Unsigned;
    }
    [[nodiscard]] bool is_number_unsigned() const { return type() == detail::NodeType::Unsigned; }
    [[nodiscard]] bool is_number_float() const { return type() == detail::NodeType::Float; }
    [[nodiscard]] bool is_string() const { return type() == detail::NodeType::String; }
    [[nodiscard]] bool is_array() const { return type() == detail::NodeType::Array; }
    [[nodiscard]] bool is_object() const { return type() == detail::NodeType::Object; }
    // nlohmann's names: "null", "boolean", "number", "string", "array", "object".
    [[nodiscard]] char const* type_name() const;

    // bool, std::int64_t, std::uint64_t or double, converted as nlohmann converts them.
    template<class T>
    [[nodiscard]] T get() const
    {
        auto const& number = node_->number;
        if constexpr (std::is_same_v<T, bool>) {
            return number.boolean;
        } else {
            switch (type()) {
            case detail::NodeType::Signed:
                return static_cast<T>(number.signed_integer);
            case detail::NodeType::Unsigned:
                return static_cast<T>(number.unsigned_integer);
            case detail::NodeType::Float:
                return static_cast<T>(number.floating);
            default:
                return T{};
            }
        }
    }

    // The elements of an array (get_ref<array_t const&>), as nlohmann's codecs ask for them.
    template<class Ref>
    [[nodiscard]] Elements get_ref() const
    {
        static_assert(std::is_same_v<Ref, array_t const&>);
        return Elements(*tree_, *node_);
    }

    [[nodiscard]] std::string_view string() const { return node_->text; }
    // Elements of an array or members of an object.
    [[nodiscard]] std::size_t size() const { return node_->count; }
    [[nodiscard]] TreeValue operator[](std::size_t index) const { return Elements(*tree_, *node_)[index]; }

    // The member `name` of an object, the last of duplicates.
    [[nodiscard]] TreeMember find(std::string_view name) const;
    [[nodiscard]] static TreeMember end();
    // The members of an object as (name, value) pairs in text order.
    [[nodiscard]] std::vector<std::pair<std::string_view, TreeValue>> items() const;

private:
    friend class TreeMember;
    TreeValue() = default;
    [[nodiscard]] detail::NodeType type() const { return node_->type; }

    Tree const* tree_ = nullptr;
    detail::Node const* node_ = nullptr;
};

// What TreeValue::find gives: a member or nothing (equal to TreeValue::end()).
class TreeMember {
public:
    TreeMember() = default;
    explicit TreeMember(TreeValue value)
        : value_(value)
        , present_(true)
    {
    }
    [[nodiscard]] TreeValue const& operator*() const { return value_; }
    [[nodiscard]] TreeValue const* operator->() const { return &value_; }
    [[nodiscard]] bool operator==(TreeMember const& other) const
    {
        return present_ == other.present_ && (!present_ || value_.node_ == other.value_.node_);
    }

private:
    TreeValue value_{};
    bool present_ = false;
};

inline TreeMember TreeValue::end()
{
    return {};
}

class Tree {
public:
    // The tree's storage is taken from, and given back to, a spare kept per thread: documents
    // are read one after the other, and a fresh large allocation per document costs more in page
    // faults than the whole parse.
    Tree();
    ~Tree();
    Tree(Tree const&) = delete;
    Tree& operator=(Tree const&) = delete;

    // Builds the tree of `text`; false when the text is not one JSON value (the tree is then
    // empty) or it nests deeper than the tree goes. nlohmann's reader says why.
    bool parse(std::string_view text);
    // The top-level value; only after a successful parse.
    [[nodiscard]] TreeValue root() const { return {*this, nodes_.back()}; }

private:
    friend class TreeValue;
    friend class TreeBuilder;
    std::vector<detail::Node> nodes_;
    // Texts that are not in the source as they are: strings with escapes.
    std::deque<std::string> owned_;
};

inline TreeValue TreeValue::Elements::operator[](std::size_t index) const
{
    return {*tree_, tree_->nodes_[node_->first + index]};
}

} // namespace osr::foundation::json
