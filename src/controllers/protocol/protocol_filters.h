#pragma once

// The row filters and reader predicates of the protocol controller's lists: the protocol and
// assay searches, the assays whose fitting matches the current protocol, the readers of the
// current protocol's device model and the readers that can run it.

#include "device/compatible_device_model.h"
#include "utility/sort_filter_proxy_model.h"

#include <QString>

#include <memory>
#include <set>

class QModelIndex;

namespace data::protocol {
class BaseProtocol;
}

namespace controllers::protocol {

namespace detail {

// The protocol row's name, description, supplier or manual link contains `text`, ignoring case.
// A row without a protocol never matches.
[[nodiscard]] bool protocol_filter_function(QString const& text, QModelIndex const& index);
// The assay row's name contains `text`, ignoring case. A row without an assay never matches.
[[nodiscard]] bool assay_filter_function(QString const& text, QModelIndex const& index);

// Assay rows whose protocol has the same evaluation, analysis and fitting as a quantitative
// regression protocol; nothing matches for another protocol or none.
[[nodiscard]] utility::SortFilterProxyModel::FilterFunction
similar_fitting_filter(std::shared_ptr<data::protocol::BaseProtocol> const& protocol);

// Reader rows of one of the device models.
[[nodiscard]] utility::SortFilterProxyModel::FilterFunction
device_type_filter(std::set<device::TypedDeviceModel::DeviceType> types);
// Reader rows of the protocol's device model; nothing matches for an undecided protocol or none.
[[nodiscard]] utility::SortFilterProxyModel::FilterFunction
device_class_filter(data::protocol::BaseProtocol const* protocol);

// Whether a reader offers what the protocol needs (wavelengths, filter sets), from the
// protocol's values now; always false for an undecided protocol or none, and for a protocol that
// no reader can run (run_blocker).
[[nodiscard]] device::CompatibleDeviceModel::Compatibility
compatibility_function(data::protocol::BaseProtocol const* protocol);
// The translation id of why no reader can run the protocol as it is (its measurement type is not
// chosen yet; it has no wavelength or, for fluorescence, no filter set, and so measures nothing);
// empty when that is the readers' to decide, and for no protocol.
[[nodiscard]] QString run_blocker(data::protocol::BaseProtocol const* protocol);

} // namespace detail

} // namespace controllers::protocol
