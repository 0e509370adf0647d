// The binary's tests run protocols of every device model, registered as start-up does.

#include "before_tests.h"

#include "data/protocol/undecided/undecided_protocol_kind.h"
#include "readout/reader_models.h"

namespace {

void register_readout_kinds()
{
    readout::register_reader_models();
    data::protocol::undecided::register_protocol_kind();
}

[[maybe_unused]] bool const readout_kinds_registered = kivo::test::before_tests(&register_readout_kinds);

} // namespace
