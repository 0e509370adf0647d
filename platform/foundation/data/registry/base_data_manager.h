#pragma once

namespace osr::foundation::data {

class StorableQAbstractListModel;

// What a registry knows of a data manager: its list model and its loading state. The managers
// themselves are templates over their document type.
class BaseDataManager {
public:
    BaseDataManager() = default;
    virtual ~BaseDataManager();
    BaseDataManager(BaseDataManager const&) = delete;
    BaseDataManager& operator=(BaseDataManager const&) = delete;

    [[nodiscard]] virtual StorableQAbstractListModel* model() = 0;
    virtual void load() = 0;
    [[nodiscard]] virtual bool loading() const = 0;
};

} // namespace osr::foundation::data
