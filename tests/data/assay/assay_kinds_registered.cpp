// The binary's tests ask about assays of every device model, registered as start-up does.

#include "before_tests.h"

#include "data/assay/miravex/miravex_assay_kind.h"
#include "data/assay/pelquin/pelquin_assay_kind.h"
#include "data/assay/zorvane/zorvane_assay_kind.h"
#include "data/protocol/undecided/undecided_protocol_kind.h"

namespace {

void register_assay_kinds()
{
    data::assay::pelquin::register_assay_kind();
    data::assay::zorvane::register_assay_kind();
    data::assay::miravex::register_assay_kind();
    data::protocol::undecided::register_protocol_kind();
}

[[maybe_unused]] bool const assay_kinds_registered = kivo::test::before_tests(&register_assay_kinds);

} // namespace
