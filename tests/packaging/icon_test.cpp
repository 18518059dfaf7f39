#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

#include <cstdlib>

#include "widgets/piece_pictures.h"

using model::King;
using model::MakePieceCode;
using model::Side;

namespace {

QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

QImage WindowPicture() { return Argb(PiecePicture(MakePieceCode(Side::White, King)).toImage()); }

QString ThemeFile(const QString& sizeFolder, const QString& suffix) {
    return QDir(QString::fromUtf8(VORLIK_ICON_DIR "/hicolor"))
        .filePath(sizeFolder + QStringLiteral("/apps/") + QString::fromUtf8(VORLIK_APP_ID) + suffix);
}

QImage PngIcon(int size) { return Argb(QImage(ThemeFile(QStringLiteral("%1x%1").arg(size), QStringLiteral(".png")))); }

// Mean difference per channel (0..255) between an icon and a picture, compared
// at the smaller of their sizes.
double Difference(const QImage& icon, const QImage& picture) {
    const QSize common = icon.size().boundedTo(picture.size());
    const auto scaled = [&](const QImage& image) {
        return Argb(image.scaled(common, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    };
    const QImage a = scaled(icon);
    const QImage b = scaled(picture);
    double total = 0;
    for (int y = 0; y < common.height(); ++y) {
        for (int x = 0; x < common.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            total += std::abs(qAlpha(p) - qAlpha(q)) + std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                     std::abs(qBlue(p) - qBlue(q));
        }
    }
    return total / (4.0 * common.width() * common.height());
}

TEST(DesktopIcon, ThirtyTwoPixelsIsTheWindowIconUnchanged) { EXPECT_EQ(PngIcon(32), WindowPicture()); }

class DesktopIconSize : public testing::TestWithParam<int> {};

TEST_P(DesktopIconSize, IsTheWindowIconScaledWithATransparentBackground) {
    const int size = GetParam();
    const QImage icon = PngIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)})
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
    // The white queen's picture differs from the king's by about 30.
    EXPECT_LT(Difference(icon, WindowPicture()), 15.0);
}

INSTANTIATE_TEST_SUITE_P(HicolorSizes, DesktopIconSize, testing::Values(16, 24, 48, 64, 128, 256));

// Paints the SVG's rectangles, the only shapes it draws, pixel by pixel.
QImage PaintedSvg(const QString& path, QSize* declaredSize) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader svg(&file);
    QImage image;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) continue;
        const auto attributes = svg.attributes();
        const auto number = [&](const char* name) { return attributes.value(QLatin1String(name)).toInt(); };
        if (svg.name() == QLatin1String("svg")) {
            *declaredSize = QSize(number("width"), number("height"));
            image = QImage(*declaredSize, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        } else if (svg.name() == QLatin1String("rect") && !image.isNull()) {
            const QRgb colour = QColor(attributes.value(QLatin1String("fill"))).rgba();
            for (int y = number("y"); y < number("y") + number("height"); ++y) {
                for (int x = number("x"); x < number("x") + number("width"); ++x) {
                    if (image.valid(x, y)) image.setPixel(x, y, colour);
                }
            }
        }
    }
    return svg.hasError() ? QImage() : image;
}

TEST(DesktopIcon, ScalableIconDrawsEveryPixelOfTheWindowIcon) {
    QSize declared;
    const QImage painted = PaintedSvg(ThemeFile(QStringLiteral("scalable"), QStringLiteral(".svg")), &declared);
    EXPECT_EQ(declared, QSize(32, 32));
    EXPECT_EQ(painted, WindowPicture());
}

}  // namespace
