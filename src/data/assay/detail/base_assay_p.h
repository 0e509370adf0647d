#pragma once

// The private part of BaseAssay, which its implementation files and its meta-data model share.

#include "data/assay/assay_log.h"
#include "data/assay/base_assay.h"
#include "data/assay/meta_data_model.h"
#include "data/assay/prepared_views.h"
#include "data/assay/record_tables.h"
#include "data/assay/table_urns.h"
#include "foundation/data/module/v4/table.h"
#include "foundation/math/fit_error.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data::assay::detail {

class BaseAssayPrivate {
public:
    BaseAssayPrivate(BaseAssay* owner, std::string_view type);
    ~BaseAssayPrivate();

    // The meta-data model, made (from the assay's rows) on first use, on the assay's thread.
    [[nodiscard]] MetaDataModel* meta_data_model_made_on_use();
    // Refreshes the assay's meta-data model when it has one; nothing for a moved-from assay.
    static void refresh_made_model(BaseAssay const& assay);

    // The meta-data tables, added from the prepared ones when missing.
    osr::foundation::data::module::v4::Table& meta_data_table();
    osr::foundation::data::module::v4::Table& internal_meta_data_table();
    // The meta-data table when it exists; never adds it.
    [[nodiscard]] osr::foundation::data::module::v4::Table const* optional_meta_data_table() const;
    [[nodiscard]] std::vector<meta::MetaRow> meta_rows() const;

    // Why no standard curve was fitted (base_assay_fit_failure.cpp). The evaluation graph sets it
    // on the clone it runs on; apply_evaluation_outputs stores it with the assay as internal meta
    // data, true when that changed; the stored code, empty after a fit.
    static void set_fit_failure(BaseAssay& evaluated, std::optional<osr::foundation::math::FitFailure> failure);
    static bool take_fit_failure(BaseAssay& assay, BaseAssay const& source);
    [[nodiscard]] static std::optional<osr::foundation::math::FitFailure> stored_fit_failure(BaseAssay const& assay);

    // The table under `urn` in the owner's record; null when missing.
    [[nodiscard]] osr::foundation::data::module::v4::Table const* find_table(std::string_view urn) const;
    [[nodiscard]] osr::foundation::data::module::v4::Table* find_table(std::string_view urn);
    osr::foundation::data::module::v4::Table& table(std::string const& urn);
    // Makes the owner whole before a table other than the internal meta data's is used.
    void whole_for(std::string_view urn) const;

    BaseAssay* owner;
    // The same for every assay of the type, for the whole process.
    AssayTableUrns const& urns;
    std::string const& type;
    BaseAssay::WorkflowState workflow_state = BaseAssay::WorkflowState::Unknown;
    bool evaluation_running = false;
    bool reported_unmatchable_name_override = false;
    // Why the evaluation that runs on this clone fitted no standard curve; never stored as such,
    // apply_evaluation_outputs stores it with the assay the clone was taken from.
    std::optional<osr::foundation::math::FitFailure> evaluated_fit_failure;
    std::shared_ptr<fitting::FittingsParametersAccessor> fitting_parameters;
    // Made when the user interface first asks for it: a stored assay in a list has none.
    std::unique_ptr<MetaDataModel> meta_data_model;
    // What the whole read made for the first view, until taken or the assay changes.
    std::unique_ptr<PreparedViews> prepared;
};

} // namespace data::assay::detail
