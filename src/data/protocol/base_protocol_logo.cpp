// The supplier logo as QML shows and picks it.
#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"

#include <QFile>
#include <QImage>
#include <QUrl>

namespace data::protocol {

QImage BaseProtocol::q_logo() const
{
    auto const bytes = logo();
    // Most protocols have no logo; an image reader asked to guess the format of nothing is costly.
    if (bytes.empty())
        return {};
    return QImage::fromData(QByteArray::fromStdString(bytes));
}

void BaseProtocol::q_set_logo(QUrl const& file)
{
    auto const path = file.toLocalFile();
    QFile source(path);
    if (path.isEmpty() || !source.open(QIODevice::ReadOnly)) {
        detail::app_log()->warn("Cannot read the logo file {}.", file.toString().toStdString());
        return;
    }
    auto const bytes = source.readAll();
    if (QImage::fromData(bytes).isNull()) {
        detail::app_log()->warn("The logo file {} holds no image.", file.toString().toStdString());
        return;
    }
    set_logo(bytes.toStdString());
}

} // namespace data::protocol
