#include "foundation/data/common/detail/record_defaults.h"

#include <boost/uuid/random_generator.hpp>

namespace osr::foundation::data::common::detail {

boost::uuids::uuid new_document_id()
{
    return boost::uuids::random_generator()();
}

std::chrono::system_clock::time_point now()
{
    return std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

} // namespace osr::foundation::data::common::detail
