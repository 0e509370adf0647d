// The binary's tests ask about assays of every device model, registered as start-up does.

#include "before_tests.h"

#include "data/assay/miravex/miravex_assay_reader.h"
#include "data/assay/pelquin/pelquin_assay_reader.h"
#include "data/assay/zorvane/zorvane_assay_reader.h"
#include "data/protocol/undecided/undecided_protocol_reader.h"

namespace {

void register_assay_readers()
{
    data::assay::pelquin::register_assay_reader();
    data::assay::zorvane::register_assay_reader();
    data::assay::miravex::register_assay_reader();
    data::protocol::undecided::register_protocol_reader();
}

[[maybe_unused]] bool const assay_readers_registered = kivo::test::before_tests(&register_assay_readers);

} // namespace
