/*
 * Asks the engine's image provider for stored pictures at several sizes and checks what comes
 * back. The fixture registers the provider with its own QQmlEngine, and the cases reach it either
 * directly, by a texture request, or by way of a QML Image that names the picture in its source.
 */
#include "frame/plate_pictures.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickTextureFactory>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The stored picture is 800 x 536.
struct Asked {
    QSize asked;
    QSize decoded;
};

class PlatePictures : public testing::TestWithParam<Asked> {
protected:
    PlatePictures() { frame::add_plate_pictures(engine_); }

    std::unique_ptr<QQuickTextureFactory> request(QString const& name, QSize asked, QSize& size)
    {
        // The caller owns the factory it is handed, so it goes straight into a unique_ptr; a null
        // one stands for no picture.
        auto* provider = static_cast<QQuickImageProvider*>(engine_.imageProvider(QStringLiteral("plates")));
        return std::unique_ptr<QQuickTextureFactory>(provider->requestTexture(name, &size, asked));
    }

    QQmlEngine engine_;
};

TEST_P(PlatePictures, APictureIsDecodedAtTheSizeAskedKeepingItsProportionsAndNeverLarger)
{
    QSize size;
    auto const picture = request(QStringLiteral("black"), GetParam().asked, size);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(size, GetParam().decoded);
    EXPECT_EQ(picture->textureSize(), GetParam().decoded);
    EXPECT_EQ(picture->image().size(), GetParam().decoded);
}

// An unset or zero side follows the other: 596 wide gives 536 * 596 / 800 = 399.32, so 399 high.
// With both sides given the tighter one decides: at 400 x 100 that is the height, and 800 * 100 /
// 536 = 149.25 gives 149. Asking for 1600 still gives the stored 800.
INSTANTIATE_TEST_SUITE_P(Sizes, PlatePictures,
                         testing::Values(Asked{{}, {800, 536}}, Asked{{596, 0}, {596, 399}},
                                         Asked{{0, 268}, {400, 268}}, Asked{{400, 100}, {149, 100}},
                                         Asked{{1600, 0}, {800, 536}}));

TEST_F(PlatePictures, APictureNotStoredIsNone)
{
    QSize size;
    EXPECT_EQ(request(QStringLiteral("grey"), {596, 0}, size), nullptr);
    EXPECT_EQ(request(QStringLiteral("../fonts/none"), {}, size), nullptr);
}

TEST_F(PlatePictures, AnImageShowsThePictureAtItsSourceSize)
{
    QQmlComponent component(&engine_);
    component.setData(R"(import QtQuick
                         Image { source: "image://plates/black"; sourceSize.width: 596 })",
                      QUrl());
    std::unique_ptr<QObject> image(component.create());
    ASSERT_NE(image, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(image->property("status").toInt(), 1); // Image.Ready
    EXPECT_EQ(qobject_cast<QQuickItem*>(image.get())->implicitWidth(), 596);
    EXPECT_EQ(qobject_cast<QQuickItem*>(image.get())->implicitHeight(), 399);
}

} // namespace
