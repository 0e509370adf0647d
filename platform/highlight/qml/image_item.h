#pragma once

#include <QImage>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickPaintedItem>

namespace osr::highlight::qml {

// Shows an image held in memory (a protocol's logo, a workflow step's picture) scaled to fit and
// centred, with rounded corners.
class ImageItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE set_image NOTIFY image_changed)
    Q_PROPERTY(bool has_image READ has_image NOTIFY image_changed)
    Q_PROPERTY(qreal radius READ radius WRITE set_radius NOTIFY radius_changed)

public:
    explicit ImageItem(QQuickItem* parent = nullptr);

    [[nodiscard]] QImage image() const { return image_; }
    void set_image(QImage const& image);
    [[nodiscard]] bool has_image() const { return !image_.isNull(); }
    [[nodiscard]] qreal radius() const { return radius_; }
    void set_radius(qreal radius);

    Q_INVOKABLE void clear_image();

    void paint(QPainter* painter) override;

Q_SIGNALS:
    void image_changed();
    void radius_changed();

private:
    QImage image_;
    qreal radius_ = 0;
};

} // namespace osr::highlight::qml
