#pragma once

// The tables of a Pelquin assay. Every access looks its table up afresh in the record's table
// list (nothing is cached): the record is what the storage writes, and a table found once may
// move when another is added.

#include "data/assay/pelquin/pelquin_assay.h"
#include "foundation/data/module/v4/table.h"

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data::assay::pelquin::detail {

using Table = osr::foundation::data::module::v4::Table;
using TableRow = osr::foundation::data::module::v4::TableRow;

// Where a reading's label is: its label table and row.
struct LabelReference {
    boost::uuids::uuid table{};
    std::int32_t row = 0;

    bool operator==(LabelReference const&) const = default;
};

// The urns of the assay's own tables.
struct PelquinTableUrns {
    std::string blanks;
    std::string standards;
    std::string samples;
    std::string readouts;
    std::string measurements; // followed by "_<readout>"
    std::string kinetic_result;

    [[nodiscard]] std::string measurements_of(std::size_t readout) const;
};

[[nodiscard]] PelquinTableUrns const& urns();

// The cell of `column` in the row; throws std::bad_optional_access for a missing cell and
// std::runtime_error "Table value is not of type <kind>." for a cell of another kind.
boost::uuids::uuid const& uuid_cell(Table const& table, TableRow const& row, std::string_view column);
std::int32_t int_cell(Table const& table, TableRow const& row, std::string_view column);
std::string const& text_cell(Table const& table, TableRow const& row, std::string_view column);
double double_cell(Table const& table, TableRow const& row, std::string_view column);

// The foundation's log, for the messages about measurement tables.
void log_table_error(std::string const& message);

class PelquinAssayPrivate {
public:
    PelquinAssayPrivate(PelquinAssay* owner, PelquinAssay::Data data);

    PelquinAssay* q;
    PelquinAssay::Data data;

    [[nodiscard]] Table const* find(std::string_view urn) const;
    [[nodiscard]] Table* find(std::string_view urn);
    [[nodiscard]] Table* find_by_id(boost::uuids::uuid const& id);
    [[nodiscard]] Table const* find_by_id(boost::uuids::uuid const& id) const;
    Table& find_or_create(std::string const& urn, std::vector<std::string> columns);

    [[nodiscard]] std::size_t readout_count() const;
    // The readout's table; created, with the readouts before it, when missing.
    Table& measurements_table(std::size_t readout);
    [[nodiscard]] Table const* optional_measurements_table(std::size_t readout) const;
    // Every readout's table (null where missing or unreadable), found through one index of the
    // tables rather than a search per readout.
    [[nodiscard]] std::vector<Table const*> measurement_tables() const;

    // The label table of a category (B0 shares the blanks'); null when missing.
    [[nodiscard]] Table const* label_table(well_data::LabelType type) const;
    [[nodiscard]] std::optional<well_data::LabelType> label_type(boost::uuids::uuid const& table) const;
    // The label reference of a row of a readout; nothing (logged when unreadable) without one.
    [[nodiscard]] std::optional<LabelReference> label_reference(std::size_t row, std::size_t readout) const;
    [[nodiscard]] std::optional<LabelReference> label_reference(Table const& table, std::size_t row,
                                                                std::size_t readout) const;
    LabelReference add_label(well_data::Label const& label);
    [[nodiscard]] std::optional<well_data::Label> label(std::size_t row) const;

    void add_measurement(WellMeasurement const& measurement, std::size_t readout, LabelReference const& label);
    [[nodiscard]] std::optional<WellMeasurement> measurement(std::size_t row, std::size_t readout) const;
    [[nodiscard]] static std::optional<WellMeasurement> measurement(Table const& table, std::size_t row,
                                                                    std::size_t readout);

private:
    Table& new_measurements_table(std::size_t readout);
};

} // namespace data::assay::pelquin::detail
