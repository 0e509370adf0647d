// The binary's tests run protocols of every device model, registered as start-up does.

#include "before_tests.h"

#include "data/protocol/undecided/undecided_protocol_kind.h"
#include "readout/miravex/miravex_reader.h"
#include "readout/pelquin/pelquin_reader.h"
#include "readout/zorvane/zorvane_reader.h"

namespace {

void register_readout_kinds()
{
    readout::pelquin::register_reader();
    readout::zorvane::register_reader();
    readout::miravex::register_reader();
    data::protocol::undecided::register_protocol_kind();
}

[[maybe_unused]] bool const readout_kinds_registered = kivo::test::before_tests(&register_readout_kinds);

} // namespace
