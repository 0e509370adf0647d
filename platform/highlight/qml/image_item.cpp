/*
 * Paints an in-memory image into a Qt Quick item. The setters store a changed value, request a
 * repaint and signal; paint works out the fitted rectangle afresh from the current size.
 */
#include "highlight/qml/image_item.h"

#include <QPainter>
#include <QPainterPath>

namespace osr::highlight::qml {

ImageItem::ImageItem(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void ImageItem::set_image(QImage const& image)
{
    // QImage compares contents, so an equal copy causes no repaint.
    if (image == image_)
        return;
    image_ = image;
    update();
    Q_EMIT image_changed();
}

void ImageItem::set_radius(qreal radius)
{
    if (qFuzzyCompare(radius, radius_))
        return;
    radius_ = radius;
    update();
    Q_EMIT radius_changed();
}

void ImageItem::clear_image()
{
    set_image(QImage());
}

void ImageItem::paint(QPainter* painter)
{
    if (image_.isNull() || width() <= 0 || height() <= 0)
        return;
    auto const fitted = image_.size().scaled(size().toSize(), Qt::KeepAspectRatio);
    // A 50x50 image in a 200x100 item is fitted to 100x100 and starts at x 50, y 0.
    QRectF const target((width() - fitted.width()) / 2, (height() - fitted.height()) / 2, fitted.width(), fitted.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing);
    if (radius_ > 0) {
        QPainterPath clip;
        // Rounds the picture's corners, not the item's.
        clip.addRoundedRect(target, radius_, radius_);
        painter->setClipPath(clip);
    }
    painter->drawImage(target, image_);
}

} // namespace osr::highlight::qml
