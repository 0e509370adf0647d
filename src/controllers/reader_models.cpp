/*
 * Makes the QML views of each registered protocol kind that has a reader model, and finds them
 * again for a protocol or a device type. All loading happens in the constructor; the list it fills
 * does not change afterwards. Both public lookups first turn their argument into a protocol kind
 * and then search the list by that kind's type id, so they answer null when either step finds
 * nothing.
 */
#include "controllers/reader_models.h"

#include "data/protocol/base_protocol.h"
#include "data/protocol/protocol_kinds.h"
#include "device/typed_device_model.h"
#include "log/log_categories.h"

#include "foundation/logging/logger.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include <algorithm>

namespace controllers {

namespace {

// A model's views live in its folder of the QML module, named after the model.
QUrl views_file(QString const& model)
{
    // Both places are filled in one call, so a percent sign in a name is not substituted again. A
    // model named "Abc" gives models/abc/AbcViews.qml.
    return QUrl(QStringLiteral("qrc:/qt/qml/Ostrel/App/models/%1/%2Views.qml").arg(model.toLower(), model));
}

} // namespace

ReaderModels::ReaderModels(QQmlEngine* engine)
{
    for (auto const* kind : data::protocol::protocol_kinds()) {
        auto const* model = kind->capabilities.find<data::protocol::ReaderModel>();
        if (model == nullptr)
            continue;
        auto const name = QString::fromLatin1(model->name);
        QQmlComponent component(engine, views_file(name));
        auto* views = component.create();
        // A views file that fails to load costs only its own model: the others are still made, and
        // lookups for this one answer null.
        if (views == nullptr) {
            app_log()->error("The views of the reader model {} cannot be made: {}", model->name,
                             component.errorString().toStdString());
            continue;
        }
        // The parent deletes the views with this object and keeps the QML engine from taking
        // ownership of what an invokable returns.
        views->setParent(this);
        views->setProperty("name", name.toLower());
        views_.push_back({kind->type_id, views});
    }
}

ReaderModels* ReaderModels::create(QQmlEngine* qml_engine, QJSEngine*)
{
    return new ReaderModels(qml_engine);
}

QVariantList ReaderModels::models() const
{
    QVariantList models;
    for (auto const& [type_id, views] : views_)
        models.append(QVariant::fromValue(views));
    return models;
}

QObject* ReaderModels::of_protocol(QObject* protocol) const
{
    auto const* kind = data::protocol::protocol_kind(qobject_cast<data::protocol::BaseProtocol const*>(protocol));
    return kind == nullptr ? nullptr : of_type(kind->type_id);
}

QObject* ReaderModels::of_device(int type) const
{
    auto const* kind = data::protocol::protocol_kind_for(static_cast<device::TypedDeviceModel::DeviceType>(type));
    return kind == nullptr ? nullptr : of_type(kind->type_id);
}

QObject* ReaderModels::of_type(std::string const& type_id) const
{
    auto const found = std::ranges::find(views_, type_id, &Views::type_id);
    return found == views_.end() ? nullptr : found->views;
}

} // namespace controllers
