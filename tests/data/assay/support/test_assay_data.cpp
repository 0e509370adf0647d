/*
 * Lifts a stored test assay to the latest version one step at a time, each step turning a record
 * into the next version's type. A step starts the new record, converts the common part and the
 * embedded protocol, and carries the other modules over. The version table at the end ties these
 * steps to the serializer, which is instantiated here.
 */
#include "test_assay_data.h"

#include "data/assay/stored/assay_migration.h"
#include "data/assay/stored/protocol_synopsis.h"
#include "foundation/data/templates/stored_record_text.h"
#include "foundation/data/templates/versioned_data.h"

namespace kivo::test::assay {

namespace stored = data::assay::stored;

bool v1::TestAssayData::was_migrated() const
{
    return stored::assay_was_migrated(*this);
}

bool v2::TestAssayData::was_migrated() const
{
    return stored::assay_was_migrated(*this);
}

bool v3::TestAssayData::was_migrated() const
{
    return stored::assay_was_migrated(*this);
}

bool v4::TestAssayData::was_migrated() const
{
    return stored::assay_was_migrated(*this);
}

v2::TestAssayData v1::migrate_one(TestAssayData const& data)
{
    auto next = stored::start_assay_migration<v2::TestAssayData>(data);
    stored::adopt_common(next, commondata::v7::migrate_one(data.common));
    next.protocol = zorvane::v2::migrate_one(data.protocol);
    next.endpoint = data.endpoint;
    return next;
}

v3::TestAssayData v2::migrate_one(TestAssayData const& data)
{
    auto next = stored::start_assay_migration<v3::TestAssayData>(data);
    // The protocol has to be migrated first, because the common step below takes the synopsis from
    // next.protocol.
    next.protocol = zorvane::v3::migrate_one(data.protocol);
    auto step = stored::common_assay_step(data.common, stored::synopsis_meta(next.protocol), test_assay_type);
    stored::adopt_common(next, std::move(step.common));
    // In version 2 the fitting parameters sit inside the common record; the step returns them
    // apart, for the field that version 3 has.
    next.fitting_parameters = std::move(step.fitting_parameters);
    next.endpoint = data.endpoint;
    return next;
}

// Kinetic data, heat map and evaluation overrides have no source in version 3 and stay empty.
v4::TestAssayData v3::migrate_one(TestAssayData const& data)
{
    auto next = stored::start_assay_migration<v4::TestAssayData>(data);
    stored::adopt_common(next, data.common);
    next.protocol = zorvane::v4::migrate_one(data.protocol);
    next.fitting_parameters = data.fitting_parameters;
    next.endpoint = data.endpoint;
    return next;
}

} // namespace kivo::test::assay

namespace osr::foundation::data {

using kivo::test::assay::TestAssayData;

// Must come before the instantiation below, which uses it. Versions are listed from oldest to
// latest.
template<>
struct StoredForm<TestAssayData> {
    static constexpr auto versions =
        version_table<TestAssayData, kivo::test::assay::v1::TestAssayData, kivo::test::assay::v2::TestAssayData,
                      kivo::test::assay::v3::TestAssayData, TestAssayData>();
    static constexpr auto write = write_record_leaving_out_absent<TestAssayData>;
};
template struct VersionedSerializer<TestAssayData>;

} // namespace osr::foundation::data
