#pragma once

// Declarations that shape how a reflected struct is written to and read from JSON.
// A stored struct is described with one BOOST_DESCRIBE_STRUCT line; members not listed there are
// never written and ignored on read. The wrappers below cover what plain members cannot say.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <variant>

namespace osr::foundation::json {

// A string usable as a template argument: `Literal<"9">`, `TaggedUnion<"value_id", ...>`.
template<std::size_t N>
struct FixedString {
    char text[N]{};
    constexpr FixedString(char const (&source)[N]) { std::copy_n(source, N, text); }
    [[nodiscard]] constexpr std::string_view view() const { return {text, N - 1}; }
};

// A text member that admits exactly one value, e.g. a record's `derived_version`. It is written as
// that text; reading any other text (or no text) fails the document.
template<FixedString Text>
struct Literal {
    static constexpr std::string_view value() { return Text.view(); }
    bool operator==(Literal const&) const = default;
};

// A variant stored as one JSON object: the alternative's members plus a discriminator member whose
// text names the alternative. Each alternative names itself with
//   static constexpr std::string_view json_tag = "DoubleValue";
// A plain std::variant (no discriminator) is written as its alternative and read by trying the
// alternatives in order.
template<FixedString Discriminator, class... Alternatives>
struct TaggedUnion : std::variant<Alternatives...> {
    using std::variant<Alternatives...>::variant;
    using variant_type = std::variant<Alternatives...>;
    // As a variant starts: the first alternative, value-initialised. Spelled out because clang
    // takes an alternative nested in a class that is not complete yet for one that cannot be
    // default-constructed, and would delete the inherited default.
    TaggedUnion() : variant_type(std::variant_alternative_t<0, variant_type>{}) {}
    static constexpr std::string_view discriminator() { return Discriminator.view(); }

    [[nodiscard]] variant_type const& as_variant() const { return *this; }
    [[nodiscard]] variant_type& as_variant() { return *this; }
};

// Members stored under a name of their own. Specialise for the struct:
//   template<> struct field_names<EndpointData> {
//       static constexpr std::array renames{std::pair<std::string_view, std::string_view>{"measurements", "measurement"}};
//   };
// or use OSR_JSON_RENAME(EndpointData, measurements, "measurement") at namespace scope.
template<class T>
struct field_names {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 0> renames{};
};

// The JSON name of the described member `member` of T.
template<class T>
constexpr std::string_view stored_name(std::string_view member)
{
    for (auto const& [from, to] : field_names<T>::renames)
        if (from == member)
            return to;
    return member;
}

} // namespace osr::foundation::json

// Stores `Type::member` under `name` instead of its member name. Use at global namespace scope.
#define OSR_JSON_RENAME(Type, member, name)                                                                  \
    template<>                                                                                               \
    struct osr::foundation::json::field_names<Type> {                                                        \
        static constexpr std::array renames{std::pair<std::string_view, std::string_view>{#member, name}}; \
    }
