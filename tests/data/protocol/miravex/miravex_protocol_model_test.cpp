// The list of Miravex protocols: its rows are new Miravex protocols shown through the protocol roles.
#include "data/protocol/miravex/miravex_protocol_model.h"

#include "../support/protocol_rows.h"

#include <gtest/gtest.h>

namespace {

using data::protocol::miravex::MiravexProtocol;
using data::protocol::miravex::MiravexProtocolModel;

} // namespace

TEST(MiravexProtocolModel, RowsShowTheirProtocols)
{
    kivo::test::lists::expect_rows_show_their_protocols<MiravexProtocolModel, MiravexProtocol>(
        osr::foundation::data::common::v1::CommonBase::Type::Miravex);
}
