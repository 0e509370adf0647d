// The binary's tests ask about protocols of every device model, registered as start-up does.

#include "before_tests.h"

#include "data/protocol/miravex/miravex_protocol_reader.h"
#include "data/protocol/pelquin/pelquin_protocol_reader.h"
#include "data/protocol/undecided/undecided_protocol_reader.h"
#include "data/protocol/zorvane/zorvane_protocol_reader.h"

namespace {

void register_protocol_readers()
{
    data::protocol::pelquin::register_protocol_reader();
    data::protocol::zorvane::register_protocol_reader();
    data::protocol::miravex::register_protocol_reader();
    data::protocol::undecided::register_protocol_reader();
}

[[maybe_unused]] bool const protocol_readers_registered = kivo::test::before_tests(&register_protocol_readers);

} // namespace
