#pragma once

// The common accessors of a document over its stored common record. `Data` is the record
// (CommonProtocolData, CommonAssayData), `Base` the document's Qt base (CommonBase or a class
// derived from it). The document supplies `common_data()`.
//
// Setters follow one pattern: nothing happens when the value is already stored; otherwise the
// record is written, the value's own signal goes out, the last-modified time is touched and
// `storable_data_changed()` asks for storage. `set_creator` is the exception: it neither
// compares nor touches.

#include "foundation/data/common/detail/record_defaults.h"
#include "foundation/data/common/v1/common_base.h"
#include "foundation/data/common/v1/meta_entries.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace osr::foundation::data::common::v1 {

template<class Data, class Base>
class CommonBaseImpl : public Base {
public:
    using Base::Base;

    [[nodiscard]] virtual Data& common_data() = 0;
    [[nodiscard]] virtual Data const& common_data() const = 0;

    [[nodiscard]] boost::uuids::uuid id() const override { return common_data().id; }

    // The stored number read back through its text, as every stored type is read.
    [[nodiscard]] CommonBase::Type type() const override
    {
        auto const stored = common_data().type;
        auto const name = to_string(static_cast<CommonBase::Type>(stored));
        auto const parsed = common_base_type_from_string(name.empty() ? std::to_string(stored) : std::string(name));
        if (!parsed)
            throw std::runtime_error(parsed.error());
        return *parsed;
    }

    void set_creator(std::string const& name, std::string const& version) override
    {
        auto& data = common_data();
        data.creator_name = name;
        data.creator_version = version;
        Q_EMIT this->storable_data_changed();
    }

    [[nodiscard]] std::string creator_name() const override { return common_data().creator_name; }
    [[nodiscard]] std::string creator_version() const override { return common_data().creator_version; }

    [[nodiscard]] std::string name() const override { return meta_text(name_key); }

    void set_name(std::string const& name) override
    {
        if (!set_meta_text(name_key, name))
            return;
        Q_EMIT this->name_changed();
        touch_last_modified();
        Q_EMIT this->storable_data_changed();
    }

    [[nodiscard]] std::chrono::system_clock::time_point last_modified() const override
    {
        return common_data().last_user_modified;
    }

    void touch_last_modified() override
    {
        common_data().last_user_modified = detail::now();
        Q_EMIT this->last_modified_changed();
    }

protected:
    // The meta text under `key`; empty when absent.
    [[nodiscard]] std::string meta_text(std::string_view key) const
    {
        return find_meta_value(common_data().meta_entries, key).value_or(std::string{});
    }

    // Stores the meta text under `key`; false (and nothing written) when it is already that text.
    bool set_meta_text(std::string_view key, std::string const& value)
    {
        if (meta_text(key) == value)
            return false;
        upsert_meta_entry(common_data().meta_entries, key, value);
        return true;
    }
};

} // namespace osr::foundation::data::common::v1
