#pragma once

// The protocol accessors over the stored common protocol record: `Data` is the record
// (CommonProtocolData), `Base` the protocol's Qt base (BaseProtocol) and `Impl` the common layer
// (CommonBaseImpl), which this layer derives from.
//
// The description, supplier and manual link are meta entries under "<URN>.description",
// "<URN>.supplier" and "<URN>.manual_link"; the logo is the blob with the urn "<URN>.logo_base64"
// (URN being BaseProtocol::URN). Setters follow the pattern of the common layer.

#include "foundation/data/common/detail/record_defaults.h"
#include "foundation/data/module/v1/blob.h"
#include "foundation/data/protocol/v1/base_protocol.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace osr::foundation::data::protocol::v1 {

namespace keys {

inline std::string const& description()
{
    static std::string const key = fmt::format("{}.description", BaseProtocol::URN);
    return key;
}

inline std::string const& supplier()
{
    static std::string const key = fmt::format("{}.supplier", BaseProtocol::URN);
    return key;
}

inline std::string const& manual_link()
{
    static std::string const key = fmt::format("{}.manual_link", BaseProtocol::URN);
    return key;
}

inline std::string const& logo_urn()
{
    static std::string const urn = fmt::format("{}.logo_base64", BaseProtocol::URN);
    return urn;
}

} // namespace keys

template<class Data, class Base, template<class, class> class Impl>
class BaseProtocolImpl : public Impl<Data, Base> {
    using Layer = Impl<Data, Base>;

public:
    using Layer::Layer;

    [[nodiscard]] std::string description() const override { return this->meta_text(keys::description()); }
    void set_description(std::string const& description) override
    {
        if (this->set_meta_text(keys::description(), description))
            changed(&Base::description_changed);
    }

    [[nodiscard]] std::string supplier() const override { return this->meta_text(keys::supplier()); }
    void set_supplier(std::string const& supplier) override
    {
        if (this->set_meta_text(keys::supplier(), supplier))
            changed(&Base::supplier_changed);
    }

    [[nodiscard]] std::string manual_link() const override { return this->meta_text(keys::manual_link()); }
    void set_manual_link(std::string const& manual_link) override
    {
        if (this->set_meta_text(keys::manual_link(), manual_link))
            changed(&Base::manual_link_changed);
    }

    [[nodiscard]] std::string logo() const override
    {
        auto const& blobs = this->common_data().blobs;
        if (!blobs)
            return {};
        auto const found = std::ranges::find(*blobs, keys::logo_urn(), &module::v1::Blob::urn);
        return found == blobs->end() ? std::string{} : found->content();
    }

    void set_logo(std::string const& bytes) override
    {
        if (logo() == bytes)
            return;
        auto& blobs = this->common_data().blobs;
        if (!blobs)
            blobs.emplace();
        auto found = std::ranges::find(*blobs, keys::logo_urn(), &module::v1::Blob::urn);
        if (found == blobs->end()) {
            blobs->push_back(module::v1::Blob{common::detail::new_document_id(), keys::logo_urn(), {}});
            found = std::prev(blobs->end());
        }
        found->set_content(bytes);
        changed(&Base::logo_changed);
    }

    [[nodiscard]] bool verified() const override { return this->common_data().verified.value_or(false); }

    void clear_verification() override
    {
        auto& data = this->common_data();
        if (!data.verified && !data.verification_color)
            return;
        data.verified.reset();
        data.verification_color.reset();
        Q_EMIT this->verified_changed();
        Q_EMIT this->verification_color_changed();
        Q_EMIT this->storable_data_changed();
    }

    [[nodiscard]] std::optional<std::string> verification_color() const override
    {
        return this->common_data().verification_color;
    }

private:
    // The setter pattern after a write: own signal, touch, storage.
    void changed(void (Base::*signal)())
    {
        (this->*signal)();
        this->touch_last_modified();
        Q_EMIT this->storable_data_changed();
    }
};

} // namespace osr::foundation::data::protocol::v1
