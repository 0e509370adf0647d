/*
 * Registers the reader models, then the undecided protocol kind, by calling each module's own
 * registration.
 */
#include "frame/reader_registration.h"

#include "data/protocol/undecided/undecided_protocol_kind.h"
#include "readout/reader_models.h"

namespace frame {

void register_readers()
{
    readout::register_reader_models();
    data::protocol::undecided::register_protocol_kind();
}

} // namespace frame
