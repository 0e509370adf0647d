#include "frame/reader_registration.h"

#include "data/protocol/undecided/undecided_protocol_kind.h"
#include "readout/miravex/miravex_reader.h"
#include "readout/pelquin/pelquin_reader.h"
#include "readout/zorvane/zorvane_reader.h"

namespace frame {

void register_readers()
{
    readout::pelquin::register_reader();
    readout::zorvane::register_reader();
    readout::miravex::register_reader();
    data::protocol::undecided::register_protocol_kind();
}

} // namespace frame
