// Writes the program's icon, the white king every window shows, for the
// desktop's hicolor icon theme:
//   render-icons OUTPUT_DIR NAME SIZE...
// gives OUTPUT_DIR/hicolor/<SIZE>x<SIZE>/apps/NAME.png for each size and
// OUTPUT_DIR/hicolor/scalable/apps/NAME.svg.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include <iostream>

#include "widgets/piece_pictures.h"

using model::King;
using model::MakePieceCode;
using model::Side;

namespace {

constexpr int kPictureSize = 32;

// Whole-number enlargements keep the picture's crisp pixels; anything else,
// reductions included, is smoothed so that no outline pixel drops out.
QImage Scaled(const QImage& picture, int size) {
    const bool wholeEnlargement = size > kPictureSize && size % kPictureSize == 0;
    return picture.scaled(size, size, Qt::IgnoreAspectRatio,
                          wholeEnlargement ? Qt::FastTransformation : Qt::SmoothTransformation);
}

// One square per pixel, horizontal runs of one colour joined.
QString PixelSvg(const QImage& picture) {
    QString svg;
    QTextStream out(&svg);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << picture.width() << "\" height=\"" << picture.height()
        << "\" viewBox=\"0 0 " << picture.width() << ' ' << picture.height() << "\" shape-rendering=\"crispEdges\">\n";
    for (int y = 0; y < picture.height(); ++y) {
        int x = 0;
        while (x < picture.width()) {
            const QRgb colour = picture.pixel(x, y);
            int end = x + 1;
            while (end < picture.width() && picture.pixel(end, y) == colour) ++end;
            if (qAlpha(colour) != 0) {
                out << "<rect x=\"" << x << "\" y=\"" << y << "\" width=\"" << end - x << "\" height=\"1\" fill=\""
                    << QColor(colour).name() << "\"/>\n";
            }
            x = end;
        }
    }
    out << "</svg>\n";
    return svg;
}

bool WriteText(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(text.toUtf8()) >= 0 && file.flush();
}

QString ThemeFolder(const QDir& output, const QString& size) {
    const QString folder = output.filePath(QStringLiteral("hicolor/%1/apps").arg(size));
    return QDir().mkpath(folder) ? folder : QString();
}

}  // namespace

int main(int argc, char* argv[]) {
    // A build step never has a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    if (argc < 4) {
        std::cerr << "usage: render-icons OUTPUT_DIR NAME SIZE...\n";
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    const QImage picture = PiecePicture(MakePieceCode(Side::White, King)).toImage().convertToFormat(QImage::Format_ARGB32);
    if (picture.size() != QSize(kPictureSize, kPictureSize)) {
        std::cerr << "render-icons: the white king picture is missing or not 32 x 32\n";
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        bool number = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
        const QString folder = number && size > 0 ? ThemeFolder(output, QStringLiteral("%1x%1").arg(size)) : QString();
        if (folder.isEmpty() || !Scaled(picture, size).save(QDir(folder).filePath(name + QStringLiteral(".png")))) {
            std::cerr << "render-icons: cannot write the " << argv[i] << " icon\n";
            return 1;
        }
    }
    const QString scalable = ThemeFolder(output, QStringLiteral("scalable"));
    if (scalable.isEmpty() || !WriteText(QDir(scalable).filePath(name + QStringLiteral(".svg")), PixelSvg(picture))) {
        std::cerr << "render-icons: cannot write the scalable icon\n";
        return 1;
    }
    return 0;
}
