/*
 * Serves plate pictures from the resources as textures, scaled down while they are read. A request
 * reads the picture's size first, works out the decoded size from it, and wraps the decoded image
 * in a factory that makes the texture once a window asks.
 */
#include "frame/plate_pictures.h"

#include <QImageReader>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickTextureFactory>
#include <QQuickWindow>

#include <algorithm>
#include <utility>

namespace frame {

namespace {

class OwnTexture : public QQuickTextureFactory {
public:
    explicit OwnTexture(QImage image)
        : image_(std::move(image))
    {
    }

    // Without QQuickWindow::TextureCanUseAtlas.
    QSGTexture* createTexture(QQuickWindow* window) const override { return window->createTextureFromImage(image_); }
    [[nodiscard]] QSize textureSize() const override { return image_.size(); }
    [[nodiscard]] int textureByteCount() const override { return static_cast<int>(image_.sizeInBytes()); }
    [[nodiscard]] QImage image() const override { return image_; }

private:
    QImage image_;
};

// The size a picture of `full` size is decoded at for the size asked: as an Image decodes its
// file, only ever smaller, one side asked or both keeping the proportions.
QSize decoded_size(QSize full, QSize asked)
{
    auto ratio = 1.0;
    // A side of zero or less sets no limit. A 400x200 picture asked at 100x100 gets min(0.25, 0.5)
    // = 0.25, so 100x50.
    if (asked.width() > 0)
        ratio = std::min(ratio, static_cast<double>(asked.width()) / full.width());
    if (asked.height() > 0)
        ratio = std::min(ratio, static_cast<double>(asked.height()) / full.height());
    // A thin picture may round to nothing: 1000x4 at ratio 0.1 gives 100x0, raised here to 100x1.
    return (QSizeF(full) * ratio).toSize().expandedTo(QSize(1, 1));
}

class PlatePictures : public QQuickImageProvider {
public:
    PlatePictures()
        : QQuickImageProvider(QQuickImageProvider::Texture)
    {
    }

    QQuickTextureFactory* requestTexture(QString const& id, QSize* size, QSize const& requested_size) override
    {
        QImageReader reader(QStringLiteral(":/plates/%1.png").arg(id));
        auto const full = reader.size();
        // A missing or unreadable picture stops here, before its size is used as a divisor.
        if (!full.isValid())
            return nullptr;
        reader.setScaledSize(decoded_size(full, requested_size));
        auto image = reader.read();
        if (image.isNull())
            return nullptr;
        *size = image.size();
        return new OwnTexture(std::move(image));
    }
};

} // namespace

void add_plate_pictures(QQmlEngine& engine)
{
    // The engine takes ownership of the provider.
    engine.addImageProvider(QStringLiteral("plates"), new PlatePictures);
}

} // namespace frame
