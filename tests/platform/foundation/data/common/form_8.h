#pragma once

#include "foundation/data/common/commondata/common_data_v1.h"

#include <type_traits>

namespace kivo::test {

// An older common record migrated step by step up to form 8.
template<class Form>
osr::foundation::data::common::commondata::v8::CommonData to_form_8(Form const& form)
{
    if constexpr (std::is_same_v<Form, osr::foundation::data::common::commondata::v8::CommonData>)
        return form;
    else
        return to_form_8(migrate_one(form));
}

} // namespace kivo::test
