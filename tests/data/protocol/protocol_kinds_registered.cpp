// The binary's tests ask about protocols of every device model, registered as start-up does.

#include "before_tests.h"

#include "data/protocol/miravex/miravex_protocol_kind.h"
#include "data/protocol/pelquin/pelquin_protocol_kind.h"
#include "data/protocol/undecided/undecided_protocol_kind.h"
#include "data/protocol/zorvane/zorvane_protocol_kind.h"

namespace {

void register_protocol_kinds()
{
    data::protocol::pelquin::register_protocol_kind();
    data::protocol::zorvane::register_protocol_kind();
    data::protocol::miravex::register_protocol_kind();
    data::protocol::undecided::register_protocol_kind();
}

[[maybe_unused]] bool const protocol_kinds_registered = kivo::test::before_tests(&register_protocol_kinds);

} // namespace
