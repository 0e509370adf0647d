/*
 * Streams compact JSON into one string while values are assigned to slots, keeping only a stack of
 * the open containers. A slot knows nothing but its depth and passes each assignment, key or new
 * element to its writer. The writer first closes containers deeper than that depth, then checks
 * that the place still waits for a value, and only then appends text. Values must therefore come
 * depth first, and finish() comes last to close what remains open.
 */
#include "foundation/json/text_writer.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace osr::foundation::json {

namespace {

// Bytes nlohmann writes as they are: printable ASCII other than the quote and the backslash.
bool plain(char c)
{
    auto const byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

template<class Integer>
void append_integer(std::string& out, Integer value)
{
    // The longest 64-bit value, -9223372036854775808, takes 20 characters, so the conversion
    // cannot run out of room and its error code is not looked at.
    std::array<char, 24> digits{};
    auto const end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    out.append(digits.data(), end);
}

} // namespace

void append_string(std::string& out, std::string_view text)
{
    for (char const c : text) {
        // Nothing has been appended yet when this branch is taken, so the dump supplies the whole
        // string, both quotes included.
        if (!plain(c)) {
            // Escapes and the UTF-8 check exactly as nlohmann's dump has them, for the rare text
            // that needs either.
            out += nlohmann::json(std::string(text)).dump();
            return;
        }
    }
    out += '"';
    out += text;
    out += '"';
}

void append_double(std::string& out, double value)
{
    // The conversion below accepts finite values only, so NaN and the infinities must be turned
    // away first.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    std::array<char, 64> digits{};
    auto* const end = nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), end);
}

TextSlot& TextSlot::operator=(ObjectTag)
{
    writer_->open(depth_, '{', '}');
    return *this;
}

TextSlot& TextSlot::operator=(ArrayTag)
{
    writer_->open(depth_, '[', ']');
    return *this;
}

TextSlot& TextSlot::operator=(std::nullptr_t)
{
    writer_->write_null(depth_);
    return *this;
}

TextSlot& TextSlot::operator=(bool value)
{
    writer_->write_scalar(depth_, value ? "true" : "false");
    return *this;
}

TextSlot& TextSlot::operator=(std::int64_t value)
{
    // Must come before the digits: it may append the closers of deeper containers, which belong
    // ahead of this value.
    writer_->begin_value(depth_);
    append_integer(writer_->text_, value);
    return *this;
}

TextSlot& TextSlot::operator=(std::uint64_t value)
{
    writer_->begin_value(depth_);
    append_integer(writer_->text_, value);
    return *this;
}

TextSlot& TextSlot::operator=(double value)
{
    writer_->begin_value(depth_);
    append_double(writer_->text_, value);
    return *this;
}

TextSlot& TextSlot::operator=(std::string_view text)
{
    writer_->write_string(depth_, text);
    return *this;
}

TextSlot& TextSlot::operator[](std::string_view key)
{
    return writer_->member(depth_, key);
}

TextSlot& TextSlot::emplace_back()
{
    return writer_->element(depth_);
}

TextWriter::TextWriter(MemberNulls nulls)
    : leave_out_null_members_(nulls == MemberNulls::LeftOut)
{
}

std::string TextWriter::finish()
{
    close_deeper_than(0);
    if (root_pending_) {
        root_pending_ = false;
        text_ += "null";
    }
    return std::move(text_);
}

// One slot serves each depth, so siblings share the same object and a reference kept from an
// earlier member then stands for the newest one. Growing a deque at its end leaves references to
// its elements valid, so an outer slot survives deeper nesting.
TextSlot& TextWriter::slot(std::size_t depth)
{
    while (slots_.size() <= depth)
        slots_.emplace_back(*this, slots_.size());
    return slots_[depth];
}

bool& TextWriter::pending(std::size_t depth)
{
    // The slot at depth d is a child of the container at index d - 1, so at least d containers
    // must be open here.
    return depth == 0 ? root_pending_ : open_[depth - 1].child_pending;
}

void TextWriter::begin_value(std::size_t depth)
{
    if (open_.size() < depth)
        throw std::logic_error("A JSON value was written into a container that is closed already.");
    close_deeper_than(depth);
    // Looked up after the closing above; a slot that already holds a container has that container
    // closed and then fails this check.
    auto& waiting = pending(depth);
    if (!waiting)
        throw std::logic_error("A JSON value was written twice into one place.");
    waiting = false;
}

void TextWriter::open(std::size_t depth, char opener, char closer)
{
    begin_value(depth);
    text_ += opener;
    open_.push_back({.closer = closer});
}

void TextWriter::write_null(std::size_t depth)
{
    begin_value(depth);
    if (depth >= 1 && leave_out_null_members_ && open_[depth - 1].closer == '}') {
        auto& object = open_[depth - 1];
        // Cuts back to before the comma and key: {"a":1,"b": has member_start 6 and becomes {"a":1
        // again. Restoring `first` matters when the dropped member led the object, or the next one
        // would get a stray comma.
        text_.resize(object.member_start);
        object.first = object.member_was_first;
        return;
    }
    text_ += "null";
}

void TextWriter::write_scalar(std::size_t depth, std::string_view text)
{
    begin_value(depth);
    text_ += text;
}

void TextWriter::write_string(std::size_t depth, std::string_view text)
{
    begin_value(depth);
    append_string(text_, text);
}

TextWriter::Container& TextWriter::container_at(std::size_t depth, char opener, char closer)
{
    // More than `depth` open containers means this slot's own container is at index `depth`, so
    // one more than `depth` stays open.
    if (open_.size() > depth)
        close_deeper_than(depth + 1);
    else if (open_.size() == depth && pending(depth))
        open(depth, opener, closer);
    else
        throw std::logic_error("A JSON member or element was added to a closed container.");
    if (open_[depth].closer != closer)
        throw std::logic_error(closer == '}' ? "A JSON member was added to a value that is no object."
                                             : "A JSON element was added to a value that is no array.");
    settle_pending_child(depth);
    return open_[depth];
}

TextSlot& TextWriter::member(std::size_t depth, std::string_view key)
{
    auto& container = container_at(depth, '{', '}');
    // Read only after container_at, which may have appended closers or a null, or taken back the
    // previous member.
    container.member_start = text_.size();
    container.member_was_first = container.first;
    if (!container.first)
        text_ += ',';
    container.first = false;
    append_string(text_, key);
    text_ += ':';
    container.child_pending = true;
    return slot(depth + 1);
}

TextSlot& TextWriter::element(std::size_t depth)
{
    auto& container = container_at(depth, '[', ']');
    if (!container.first)
        text_ += ',';
    container.first = false;
    container.child_pending = true;
    return slot(depth + 1);
}

void TextWriter::settle_pending_child(std::size_t depth)
{
    // A container with a waiting child is the innermost one, so the nested call finds nothing
    // deeper to close and the recursion ends there.
    if (open_[depth].child_pending)
        write_null(depth + 1);
}

void TextWriter::close_deeper_than(std::size_t open_count)
{
    while (open_.size() > open_count) {
        // The waiting child must get its null, or be taken back, before the closer is appended:
        // {"a": ends as {"a":null} or {}.
        settle_pending_child(open_.size() - 1);
        text_ += open_.back().closer;
        open_.pop_back();
    }
}

} // namespace osr::foundation::json
