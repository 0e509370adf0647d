#pragma once

// What every versioned protocol document shares in its stored form (the result documents use it
// too). A document type has one record per stored version, each in a namespace of its own, each
// beginning with `derived_version` (a json::Literal of its number), `common` and `starred`;
// members not described for reflection (the in-memory `fresh` flag) are never written and read
// back as their default.
//
// A document type plugs in like this (N its latest version):
//
//   // per version n < N, in namespace vn, beside its record:
//   v(n+1)::Record migrate_one(Record const& record); // starts with start_migration
//
//   // the serializer: a StoredForm<Latest> (versioned_serializer.h) whose table is
//   // version_table<Latest, v1::Record, ..., vN::Record>()

#include "foundation/data/templates/versioned_serializer.h"
#include "foundation/data/templates/document_version.h"
#include "foundation/data/templates/serializer.h"
#include "foundation/data/common/flatten.h"
#include "foundation/json/bounded_tree.h"
#include "foundation/json/codec.h"

#include <boost/uuid/uuid.hpp>
#include <fmt/format.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace osr::foundation::data {

// One row of a version table: the stored version, the readers that turn a document of that
// version, as a tree or as its text, into the latest record, and the top-level members the
// version's record reads.
template<class Latest>
struct VersionEntry {
    std::uint32_t version;
    Latest (*read)(std::string const& text);
    Latest (*read_tree)(json::TreeValue const& document);
    std::span<std::string_view const> members;
};

namespace detail {

template<class Latest, std::size_t Count>
VersionEntry<Latest> const* entry_of(std::array<VersionEntry<Latest>, Count> const& versions, std::uint64_t version)
{
    for (auto const& entry : versions)
        if (entry.version == version)
            return &entry;
    return nullptr;
}

template<class Latest, std::size_t Count>
VersionEntry<Latest> const& known_entry(std::array<VersionEntry<Latest>, Count> const& versions, std::uint64_t version)
{
    auto const latest = versions.back().version;
    if (version > latest)
        throw FutureVersionError(fmt::format("Future version {} (max {})", version, latest));
    auto const* const entry = entry_of(versions, version);
    if (entry == nullptr)
        throw std::runtime_error(fmt::format("Unknown version {}", version));
    return *entry;
}

// The record of a text whose writer put its version first, as every writer of this application
// does: a version this build cannot read is refused before the text is parsed, and of the rest
// only the members the version's record reads are built. Nothing where the text holds no such
// version first, is no JSON, or its last `derived_version` says otherwise.
template<class Latest, std::size_t Count>
std::optional<Latest> read_leading_version(std::string_view text, std::array<VersionEntry<Latest>, Count> const& versions)
{
    auto const version = leading_document_version(text);
    if (!version)
        return std::nullopt;
    auto const& entry = known_entry(versions, *version);
    json::Tree tree;
    if (!json::parse_kept(tree, text, entry.members)) {
        if (auto const& refusal = json::tree_refusal())
            throw std::runtime_error(*refusal);
        return std::nullopt;
    }
    if (document_version_of(tree.root()) != version)
        return std::nullopt;
    return entry.read_tree(tree.root());
}

} // namespace detail

// The latest record from a stored text of any listed version. Throws FutureVersionError with
// "Future version <v> (max <latest>)" for a version above the last entry's; std::runtime_error
// with "Unknown version <v>" for one the table does not list, the tree's limit it goes beyond, or
// the version probe's or the reader's message.
//
// The text is parsed once: the version comes from its leading field, or else from the same tree
// the record is read from. Where the tree has no usable version, or the text is one the tree does
// not take, the version probe reads the text and says why.
template<class Latest, std::size_t Count>
Latest read_any_version(std::string const& text, std::array<VersionEntry<Latest>, Count> const& versions)
{
    static_assert(Count > 0);
    auto const unflattened = common::common_unflatten(text);
    if (auto record = detail::read_leading_version(unflattened, versions))
        return std::move(*record);
    json::Tree tree;
    bool const parsed = tree.parse(unflattened);
    if (auto const& refusal = json::tree_refusal())
        throw std::runtime_error(*refusal);
    auto version = parsed ? detail::document_version_of(tree.root()) : std::nullopt;
    if (!version)
        version = detail::read_document_version(text);
    auto const& entry = detail::known_entry(versions, *version);
    return parsed ? entry.read_tree(tree.root()) : entry.read(text);
}

// A record of one version from its stored text; throws std::runtime_error with the reader's
// message (a wrong `derived_version` included).
template<class Record>
Record read_record(std::string const& text)
{
    return json::read_bounded<Record>(common::common_unflatten(text));
}

// The stored text of a record: compact JSON, members in declaration order, then common_flatten.
// Throws std::runtime_error "An error occured while writing to JSON: ..." when writing fails.
template<class Record>
std::string write_record(Record const& record)
{
    return common::common_flatten(json::write(record));
}

// The log line of one migration step: "Migrating protocol <id> from version <from_version>".
void log_migration(boost::uuids::uuid const& id, std::string_view from_version);

// The start of every migration step: logs it (log_migration with the record's id and version)
// and gives the next version's record with `common` marked migrated, the star carried over and
// the in-memory fresh flag too where the record has one.
template<class Next, class Record>
Next start_migration(Record const& data, decltype(Next::common) common)
{
    log_migration(data.common.id, data.derived_version.value());
    Next next;
    next.common = std::move(common);
    next.common.migrated = true;
    next.starred = data.starred;
    if constexpr (requires { data.fresh; })
        next.fresh = data.fresh;
    return next;
}

// A record migrated one version at a time (the migrate_one beside each record) up to Latest.
template<class Latest, class Record>
Latest migrate_to_latest(Record record)
{
    if constexpr (std::is_same_v<Record, Latest>)
        return record;
    else
        return migrate_to_latest<Latest>(migrate_one(record));
}

// The latest record from a stored text of Record's version.
template<class Latest, class Record>
Latest read_as_latest(std::string const& text)
{
    return migrate_to_latest<Latest>(read_record<Record>(text));
}

// The latest record from the tree of a stored text of Record's version.
template<class Latest, class Record>
Latest read_tree_as_latest(json::TreeValue const& document)
{
    return migrate_to_latest<Latest>(json::from_json<Record>(document));
}

// The stored version of a record: the number its `derived_version` admits.
template<class Record>
consteval std::uint32_t version_of()
{
    std::uint32_t version = 0;
    for (auto const digit : decltype(Record::derived_version)::value())
        version = version * 10 + static_cast<std::uint32_t>(digit - '0');
    return version;
}

// The version table of a document type from its records, oldest first, Latest last.
template<class Latest, class... Records>
consteval std::array<VersionEntry<Latest>, sizeof...(Records)> version_table()
{
    return {{{version_of<Records>(), read_as_latest<Latest, Records>, read_tree_as_latest<Latest, Records>,
              json::member_names<Records>}...}};
}

template<class Latest>
std::string VersionedSerializer<Latest>::serialize(Latest const& data)
{
    return StoredForm<Latest>::write(data);
}

template<class Latest>
Latest VersionedSerializer<Latest>::deserialize(std::string const& stored_text)
{
    return read_any_version(stored_text, StoredForm<Latest>::versions);
}

} // namespace osr::foundation::data
