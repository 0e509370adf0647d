#pragma once

#include "data/assay/base_assay.h"

#include <memory>

namespace data::assay::view::detail {

// Makes `next` the assay a model shows, dropping the model's connections to the one it showed.
// False when `next` already was that assay: the model then only refreshes.
inline bool rebind_assay(std::shared_ptr<BaseAssay>& shown, std::shared_ptr<BaseAssay> next, QObject const* model)
{
    if (next == shown)
        return false;
    if (shown)
        shown->disconnect(model);
    shown = std::move(next);
    return true;
}

} // namespace data::assay::view::detail
