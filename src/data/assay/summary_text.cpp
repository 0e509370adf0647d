#include "data/assay/summary_text.h"

#include <stdexcept>

namespace data::assay {

namespace {

// Walks the members of JSON objects and the elements of arrays without building anything: only
// where each value begins and ends.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    // The object whose '{' is at `at`: calls `member(key, value)` for each member, the key with its
    // quotes; returns where the object ends.
    template<class Member>
    std::size_t object(std::size_t at, Member&& member) const
    {
        at = expect(at, '{');
        if (peek(at) == '}')
            return at + 1;
        while (true) {
            auto const key_end = string_end(expect_at(at, '"'));
            auto const value = skip_space(expect(key_end, ':'));
            auto const value_end = value_end_at(value);
            member(text_.substr(at, key_end - at), text_.substr(value, value_end - value));
            at = skip_space(value_end);
            if (peek(at) == '}')
                return at + 1;
            at = skip_space(expect(at, ','));
        }
    }

    // The same for the elements of the array whose '[' is at `at`.
    template<class Element>
    std::size_t array(std::size_t at, Element&& element) const
    {
        at = expect(at, '[');
        if (peek(at) == ']')
            return at + 1;
        while (true) {
            auto const end = value_end_at(at);
            element(text_.substr(at, end - at));
            at = skip_space(end);
            if (peek(at) == ']')
                return at + 1;
            at = skip_space(expect(at, ','));
        }
    }

private:
    [[noreturn]] static void refuse() { throw std::runtime_error("The stored text is not a JSON object as stored"); }

    [[nodiscard]] char peek(std::size_t at) const
    {
        if (at >= text_.size())
            refuse();
        return text_[at];
    }

    [[nodiscard]] std::size_t skip_space(std::size_t at) const
    {
        while (at < text_.size() && (text_[at] == ' ' || text_[at] == '\n' || text_[at] == '\r' || text_[at] == '\t'))
            ++at;
        return at;
    }

    // Past `expected` and the space after it, which must come after space at `at`.
    [[nodiscard]] std::size_t expect(std::size_t at, char expected) const
    {
        at = skip_space(at);
        if (peek(at) != expected)
            refuse();
        return skip_space(at + 1);
    }

    // `at` itself, holding `expected`.
    [[nodiscard]] std::size_t expect_at(std::size_t at, char expected) const
    {
        if (peek(at) != expected)
            refuse();
        return at;
    }

    // Past the closing quote of the string whose opening quote is at `at`.
    [[nodiscard]] std::size_t string_end(std::size_t at) const
    {
        for (++at; at < text_.size(); ++at) {
            if (text_[at] == '\\')
                ++at;
            else if (text_[at] == '"')
                return at + 1;
        }
        refuse();
    }

    // Past the value that begins at `at`.
    [[nodiscard]] std::size_t value_end_at(std::size_t at) const
    {
        auto const first = peek(at);
        if (first == '"')
            return string_end(at);
        if (first != '{' && first != '[') {
            while (at < text_.size() && text_[at] != ',' && text_[at] != '}' && text_[at] != ']' && text_[at] != ' '
                   && text_[at] != '\n' && text_[at] != '\r' && text_[at] != '\t')
                ++at;
            return at;
        }
        int depth = 0;
        for (; at < text_.size(); ++at) {
            auto const c = text_[at];
            if (c == '"')
                at = string_end(at) - 1;
            else if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return at + 1;
        }
        refuse();
    }

    std::string_view text_;
};

// Appends the members `keep` takes, each as `shown` gives its value, to `out` as one object.
template<class Keep, class Shown>
void append_object(std::string& out, std::string_view object, Keep&& keep, Shown&& shown)
{
    out += '{';
    bool first = true;
    Scanner(object).object(0, [&](std::string_view key, std::string_view value) {
        if (!keep(key, value))
            return;
        if (!first)
            out += ',';
        first = false;
        out += key;
        out += ':';
        shown(key, value);
    });
    out += '}';
}

bool holds_urn(std::string_view table, std::string_view quoted_urn)
{
    bool found = false;
    Scanner(table).object(0, [&](std::string_view key, std::string_view value) {
        found = found || (key == R"("urn")" && value == quoted_urn);
    });
    return found;
}

void append_tables(std::string& out, std::string_view tables, std::string_view quoted_urn)
{
    out += '[';
    bool first = true;
    Scanner(tables).array(0, [&](std::string_view table) {
        if (!holds_urn(table, quoted_urn))
            return;
        if (!first)
            out += ',';
        first = false;
        out += table;
    });
    out += ']';
}

} // namespace

std::string summary_text(std::string_view stored, std::string_view kept_table_urn)
{
    auto const quoted_urn = "\"" + std::string(kept_table_urn) + "\"";
    std::string out;
    out.reserve(stored.size() / 4);
    auto const keep_top = [](std::string_view key, std::string_view) { return key != R"("endpoint")" && key != R"("kinetic")"; };
    auto const keep_all = [](std::string_view, std::string_view) { return true; };
    append_object(out, stored, keep_top, [&](std::string_view key, std::string_view value) {
        if (key != R"("common")" || !value.starts_with('{')) {
            out += value;
            return;
        }
        append_object(out, value, keep_all, [&](std::string_view common_key, std::string_view common_value) {
            if (common_key == R"("tables")" && common_value.starts_with('['))
                append_tables(out, common_value, quoted_urn);
            else
                out += common_value;
        });
    });
    return out;
}

} // namespace data::assay
