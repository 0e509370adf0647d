#pragma once

// Folds the meta rows of an older stored assay into one meta-data table of the current shape. The
// schema step of each device model into the current common assay record calls it once, with the
// synopsis rows of its migrated protocol and the urn of its meta-data table
// (meta_data_table_urn of its document type text).

#include "data/meta/meta_row.h"
#include "foundation/data/common/v1/common_assay_data.h"

#include <string>
#include <vector>

namespace data::assay {

// The rows of every table whose urn ends in ".meta_data" or ".extra_csv_meta" (cells that hold no
// text read as empty, a missing section as "info"), then `rows`, all in synopsis order, become the
// rows of the first ".meta_data" table (one is added under `urn` when there is none); the
// ".extra_csv_meta" tables are removed. Nothing is dropped or merged.
void migrate_meta_data_table(osr::foundation::data::common::v1::CommonAssayData& common,
                             std::vector<meta::MetaRow> const& rows, std::string const& urn);

} // namespace data::assay
