#include "frame/data_managers.h"

#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/assay/pelquin/pelquin_assay_manager.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "data/protocol/undecided/undecided_protocol_manager.h"

#include "foundation/data/registry/data_manager_registry.h"

// The collection of each type is named by its scope ("protocol", "assay") and its type text; the
// type text of a device model serves both scopes. The Zorvane documents have no manager: the
// application offers no Zorvane protocols, so it makes no Zorvane results either.
void register_data_managers(osr::foundation::data::DataManagerRegistry& protocols,
                            osr::foundation::data::DataManagerRegistry& assays,
                            std::shared_ptr<osr::foundation::data::Database> const& database)
{
    protocols.emplace_manager<data::protocol::pelquin::PelquinProtocolManager>(database, "protocol", "plq");
    assays.emplace_manager<data::assay::pelquin::PelquinAssayManager>(database, "assay", "plq");
    protocols.emplace_manager<data::protocol::miravex::MiravexProtocolManager>(database, "protocol", "mvx");
    assays.emplace_manager<data::assay::miravex::MiravexAssayManager>(database, "assay", "mvx");
    protocols.emplace_manager<data::protocol::undecided::UndecidedProtocolManager>(database, "protocol", "undecided");
}
