#pragma once

#include <memory>

namespace osr::foundation::data {
class Database;
class DataManagerRegistry;
} // namespace osr::foundation::data

namespace frame {

// Registers the data manager of every stored document type of the registered device models
// (register_readers()) in the registry of its family: model by model in the order they were
// registered, each model's protocols before its results. Each one starts loading its collection
// of the database at once. Throws std::runtime_error when a registry already holds one of these
// managers.
void register_data_managers(osr::foundation::data::DataManagerRegistry& protocols,
                            osr::foundation::data::DataManagerRegistry& assays,
                            std::shared_ptr<osr::foundation::data::Database> const& database);

} // namespace frame
