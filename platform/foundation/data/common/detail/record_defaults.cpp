#include "foundation/data/common/detail/record_defaults.h"

#include <boost/uuid/random_generator.hpp>

namespace osr::foundation::data::common::detail {

boost::uuids::uuid new_document_id()
{
    // One generator per thread, seeded once from the system's entropy: seeding a fresh one for
    // every id cost a system call and a whole generator state, and every record read or built
    // takes several ids.
    thread_local boost::uuids::random_generator generator;
    return generator();
}

std::chrono::system_clock::time_point now()
{
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

} // namespace osr::foundation::data::common::detail
