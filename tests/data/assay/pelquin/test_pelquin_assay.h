#pragma once

// A test-only single-cuvette assay: the test cuvette assay with the single-cuvette evaluation side,
// over a Pelquin protocol, keeping its kinetic result in memory.

#include "test_assay.h"

#include "data/assay/pelquin/pelquin_evaluable.h"
#include "data/assay/table_urns.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "foundation/data/module/v4/table.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace kivo::test::assay {

class TestPelquinAssay : public TestCuvetteAssay, public data::assay::pelquin::PelquinEvaluable {
public:
    explicit TestPelquinAssay(std::shared_ptr<data::protocol::pelquin::PelquinProtocol> protocol)
        : TestCuvetteAssay(protocol), protocol_(std::move(protocol))
    {
    }

    [[nodiscard]] std::shared_ptr<data::protocol::pelquin::PelquinProtocol> protocol() const override
    {
        return protocol_;
    }

    void set_kinetic_result(std::vector<osr::foundation::math::Point2D> const& points) override
    {
        kinetic_result = points;
        ++kinetic_result_writes;
    }

    [[nodiscard]] std::shared_ptr<data::assay::BaseAssay> clone_for_evaluation() const override
    {
        auto clone = std::make_shared<TestPelquinAssay>(
            std::static_pointer_cast<data::protocol::pelquin::PelquinProtocol>(protocol_->clone()));
        copy_to(*clone);
        clone->kinetic_result = kinetic_result;
        return clone;
    }

    void apply_type_specific_evaluation_outputs(data::assay::BaseAssay const& source) override
    {
        if (auto const* evaluated = dynamic_cast<TestPelquinAssay const*>(&source))
            kinetic_result = evaluated->kinetic_result;
    }

    // The stored result table of a category as texts (see cell_text); empty when there is none.
    [[nodiscard]] std::vector<std::vector<std::string>> table_texts(data::well_data::LabelType type) const
    {
        return texts_of(table_urns().result(type));
    }
    [[nodiscard]] std::vector<std::string> header(data::well_data::LabelType type) const
    {
        auto const* table = find_table(table_urns().result(type));
        return table != nullptr ? table->column_names : std::vector<std::string>{};
    }
    [[nodiscard]] bool has_result(data::well_data::LabelType type) const
    {
        return find_table(table_urns().result(type)) != nullptr;
    }

    std::vector<osr::foundation::math::Point2D> kinetic_result;
    int kinetic_result_writes = 0;

private:
    [[nodiscard]] std::vector<std::vector<std::string>> texts_of(std::string const& urn) const
    {
        std::vector<std::vector<std::string>> rows;
        if (auto const* table = find_table(urn))
            for (auto const& row : table->rows) {
                auto& texts = rows.emplace_back();
                for (auto const& cell : row)
                    texts.push_back(cell ? cell_text(*cell) : "<none>");
            }
        return rows;
    }

    // A text cell as it is; a number with four decimals, then " " and its suffix when it has a
    // non-empty one, then " !" and its NaN text id when it has one, then " ?" and its NaN reason id
    // when it has one.
    static std::string cell_text(osr::foundation::data::module::v4::TableCell const& cell)
    {
        if (auto const* text = std::get_if<std::string>(&cell))
            return *text;
        auto const* number = std::get_if<osr::foundation::data::v2::DoubleValue>(&cell);
        if (number == nullptr)
            return "<other>";
        auto text = std::isnan(number->value.value()) ? std::string("NaN") : fmt::format("{:.4f}", number->value.value());
        auto const& spec = number->number_spec;
        if (spec && spec->prefix && !spec->prefix->empty())
            text = *spec->prefix + " " + text;
        if (spec && spec->suffix && !spec->suffix->empty())
            text += " " + *spec->suffix;
        if (spec && spec->nan_text_id)
            text += " !" + *spec->nan_text_id;
        if (spec && spec->nan_reason_id)
            text += " ?" + *spec->nan_reason_id;
        return text;
    }

    std::shared_ptr<data::protocol::pelquin::PelquinProtocol> protocol_;
};

} // namespace kivo::test::assay
