#pragma once

// The codec's writer that streams compact JSON text as the codecs write their values, with no
// tree in between. TextWriter::root() is the "Json" a Codec<T>::write fills: it answers the part
// of nlohmann's interface the codecs write through (assigning scalars, object(), array(),
// operator[] for members, get_ref<array_t&>().emplace_back() for elements), and the text is what
// nlohmann's ordered_json would dump for the same calls, byte for byte.
//
// The codecs write depth first: a value is complete once its writer moves on to a sibling or an
// ancestor, so a container is closed when the next member or element of one of its ancestors
// begins, or when finish() is called. A member or element asked for but never given a value is
// null, as in nlohmann's tree. Unlike in a tree, a member cannot be written twice.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace osr::foundation::json {

class TextWriter;

// One place for a value in the text being written: the root, a member or an array element.
class TextSlot {
public:
    struct ObjectTag {};
    struct ArrayTag {};
    // get_ref<array_t&>() gives the slot itself, whose emplace_back() adds an element.
    using array_t = TextSlot;

    static ObjectTag object() { return {}; }
    static ArrayTag array() { return {}; }

    TextSlot(TextWriter& writer, std::size_t depth)
        : writer_(&writer)
        , depth_(depth)
    {
    }
    // A slot is a place in one writer's text: it is neither copied nor assigned from another.
    TextSlot(TextSlot const&) = delete;
    TextSlot& operator=(TextSlot const&) = delete;

    TextSlot& operator=(ObjectTag);
    TextSlot& operator=(ArrayTag);
    TextSlot& operator=(std::nullptr_t);
    TextSlot& operator=(bool value);
    TextSlot& operator=(std::int64_t value);
    TextSlot& operator=(std::uint64_t value);
    TextSlot& operator=(double value);
    TextSlot& operator=(std::string_view text);
    TextSlot& operator=(std::string const& text) { return *this = std::string_view(text); }
    TextSlot& operator=(char const* text) { return *this = std::string_view(text); }

    // The member `key` of this object (a slot still empty becomes an object, as in nlohmann).
    TextSlot& operator[](std::string_view key);
    TextSlot& operator[](std::string const& key) { return (*this)[std::string_view(key)]; }
    TextSlot& operator[](char const* key) { return (*this)[std::string_view(key)]; }

    template<class Ref>
    TextSlot& get_ref()
    {
        static_assert(std::is_same_v<Ref, array_t&>);
        return *this;
    }
    // The text has no room to reserve; kept for the codecs that reserve a tree's array.
    void reserve(std::size_t) {}
    // A new element of this array (a slot still empty becomes an array, as in nlohmann).
    TextSlot& emplace_back();

private:
    TextWriter* writer_;
    std::size_t depth_;
};

class TextWriter {
public:
    // Whether a member of an object whose value is null (an absent optional, a member asked for
    // and never given a value) is left out of the text altogether, its name and all. Elements of
    // arrays are never left out: their place is their meaning.
    enum class MemberNulls { Written, LeftOut };

    explicit TextWriter(MemberNulls nulls = MemberNulls::Written);
    TextWriter(TextWriter const&) = delete;
    TextWriter& operator=(TextWriter const&) = delete;

    // The value to write.
    [[nodiscard]] TextSlot& root() { return slot(0); }
    // Closes what is open and gives the text; the writer is done then.
    [[nodiscard]] std::string finish();

private:
    friend class TextSlot;

    struct Container {
        char closer;
        bool first = true;
        // A member or element was begun whose value has not been written yet.
        bool child_pending = false;
        // Where the current member began, to take it back when its value turns out null.
        std::size_t member_start = 0;
        bool member_was_first = false;
    };

    TextSlot& slot(std::size_t depth);
    // Closes the containers deeper than `depth` open containers and takes the pending place of
    // the slot at `depth` for its value; throws std::logic_error when that slot has no place.
    void begin_value(std::size_t depth);
    void open(std::size_t depth, char opener, char closer);
    void write_null(std::size_t depth);
    void write_scalar(std::size_t depth, std::string_view text);
    void write_string(std::size_t depth, std::string_view text);
    // The container at `depth` (opened as an object or array if its slot still waits), with
    // deeper ones closed and its pending child, if any, written as null.
    Container& container_at(std::size_t depth, char opener, char closer);
    TextSlot& member(std::size_t depth, std::string_view key);
    TextSlot& element(std::size_t depth);
    void close_deeper_than(std::size_t open_count);
    void settle_pending_child(std::size_t depth);
    [[nodiscard]] bool& pending(std::size_t depth);

    std::string text_;
    std::vector<Container> open_;
    std::deque<TextSlot> slots_;
    bool root_pending_ = true;
    bool leave_out_null_members_;
};

// Appends the JSON string of `text` (quoted and escaped as nlohmann escapes it) to `out`; throws
// nlohmann's type error for text that is not UTF-8, as nlohmann's dump does.
void append_string(std::string& out, std::string_view text);
// Appends the text nlohmann gives a double: its shortest round-trip form with ".0" after an
// integer, "null" for a value that is not finite.
void append_double(std::string& out, double value);

} // namespace osr::foundation::json
