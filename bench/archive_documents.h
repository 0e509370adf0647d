#pragma once

// The documents of a lab's archive as the application makes them, for the benches that store or
// read one:
//   - a Pelquin protocol as the protocol page creates it, and a Miravex immunoassay on a full
//     plate (column 1 blanks, columns 2 and 3 the standards in duplicate, columns 4 to 12 the 72
//     samples, a four-parameter logistic fit) created there too and set up through its editors,
//     both with the meta data and notes a lab gives its protocols;
//   - that immunoassay's evaluated results from runs on a simulated reader through the readout
//     page: an endpoint run and a kinetic run, of 60 cycles as a lab's archive holds them.
// Each needs a QApplication; they start the application's objects on a folder of their own, with
// the English catalogue installed as a start in English has it: a name the objects give (the
// workflow's readout step) is stored as the user's word, not as its text id.

#include "data/assay/miravex/miravex_assay.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol.h"

#include <cstddef>

namespace kivo::bench {

struct ProtocolTemplates {
    data::protocol::pelquin::PelquinProtocol::Data pelquin;
    data::protocol::miravex::MiravexProtocol::Data miravex;
};

struct ResultTemplates {
    data::assay::miravex::MiravexAssay::Data endpoint;
    data::assay::miravex::MiravexAssay::Data kinetic;
};

[[nodiscard]] ProtocolTemplates protocol_templates();
// A kinetic run takes a second of the reader's time per cycle: without `kinetic_cycles` it is left
// out (empty).
[[nodiscard]] ResultTemplates result_templates(std::size_t kinetic_cycles);

} // namespace kivo::bench
