/*
 * Makes table urns by joining a type and a suffix with a dot, and keeps one finished set per type
 * for the life of the process. The constructor builds the whole set up front, so the lookups by
 * category only index an array and hand out references into it.
 */
#include "data/assay/table_urns.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace data::assay {

namespace {

std::string urn(std::string_view type, std::string_view suffix)
{
    return fmt::format("{}.{}", type, suffix);
}

// The order must match the numeric values of LabelType, because `position` casts a label straight
// to an index. Type "a" with suffix "result" gives "a.blanks_result" first.
std::array<std::string, 4> category_urns(std::string_view type, std::string_view suffix)
{
    return {urn(type, fmt::format("blanks_{}", suffix)), urn(type, fmt::format("b0_{}", suffix)),
            urn(type, fmt::format("standards_{}", suffix)), urn(type, fmt::format("samples_{}", suffix))};
}

// The position of a category in the urn arrays; none for a value outside the enumeration.
std::optional<std::size_t> position(well_data::LabelType type)
{
    // Only the named labels reach the cast, so a stray number can't index past the four urns.
    switch (type) {
    case well_data::LabelType::Blanks:
    case well_data::LabelType::B0:
    case well_data::LabelType::Standards:
    case well_data::LabelType::Samples: return static_cast<std::size_t>(type);
    }
    return std::nullopt;
}

std::string const& pick(std::array<std::string, 4> const& urns, well_data::LabelType type)
{
    // Static, because the caller gets a reference that must outlive this call.
    static std::string const none;
    auto const at = position(type);
    return at ? urns[*at] : none;
}

} // namespace

std::string meta_data_table_urn(std::string_view type)
{
    return urn(type, "meta_data");
}

AssayTableUrns::AssayTableUrns(std::string_view type)
    : type(type),
      meta_data(meta_data_table_urn(type)),
      internal_meta_data(urn(type, "internal_meta_data")),
      validation_result(urn(type, "validation_result")),
      plate_well_raw(urn(type, "plate_well_raw")),
      plate_well_processed(urn(type, "plate_well_processed")),
      results(category_urns(type, "result")),
      fitting_results(category_urns(type, "fitting_result"))
{
}

AssayTableUrns const& AssayTableUrns::of(std::string_view type)
{
    // A handful of types; their urns are never freed, so every reference stays good.
    static std::mutex mutex;
    // The transparent comparison lets `find` take the string_view without building a string.
    static std::map<std::string, std::unique_ptr<AssayTableUrns const>, std::less<>> made;
    // Held over both search and insertion, so two threads asking for a new type can't both build
    // it or disturb the map.
    std::lock_guard const lock(mutex);
    auto found = made.find(type);
    if (found == made.end())
        found = made.emplace(std::string(type), std::make_unique<AssayTableUrns const>(type)).first;
    return *found->second;
}

std::string const& AssayTableUrns::result(well_data::LabelType type) const
{
    return pick(results, type);
}

std::string const& AssayTableUrns::fitting_result(well_data::LabelType type) const
{
    return pick(fitting_results, type);
}

} // namespace data::assay
