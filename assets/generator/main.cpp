// kosmadel_assetgen OUTPUT_DIR
// Draws the program's pictures (logo, icon, one per planet) into OUTPUT_DIR.
// The output is the same, byte for byte, on every run.

#include "Artwork.h"
#include "Planets.h"

#include <QCoreApplication>
#include <QDir>
#include <QImageWriter>
#include <QStringList>

#include <cstdio>

namespace {

bool save(const QImage& image, const QDir& dir, const QString& name, int quality)
{
    const QString path = dir.filePath(name);
    QImageWriter writer(path);
    writer.setQuality(quality);
    if (image.isNull() || !writer.write(image)) {
        std::fprintf(stderr, "kosmadel_assetgen: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    return true;
}

void usage(std::FILE* to)
{
    std::fprintf(to, "Usage: kosmadel_assetgen OUTPUT_DIR\n"
                     "Writes logo.jpg, icon.png and planet_0.jpg ... planet_8.jpg into OUTPUT_DIR.\n");
}

} // namespace

int main(int argc, char** argv)
{
    // Painting into images needs no window system; the core application is enough to find
    // the image format plugins.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        usage(stdout);
        return 0;
    }
    if (args.size() != 1 || args[0].startsWith('-')) {
        usage(stderr);
        return 2;
    }

    QDir dir(args[0]);
    if (!dir.mkpath(".")) {
        std::fprintf(stderr, "kosmadel_assetgen: cannot create %s\n", qPrintable(args[0]));
        return 1;
    }
    if (!QImageWriter::supportedImageFormats().contains("jpeg")) {
        std::fprintf(stderr, "kosmadel_assetgen: Qt has no JPEG writer here (the qjpeg image plugin is missing)\n");
        return 1;
    }

    constexpr int jpegQuality = 92;
    bool ok = save(assetgen::logo(), dir, "logo.jpg", jpegQuality);
    ok = save(assetgen::icon(), dir, "icon.png", -1) && ok;
    for (int i = 0; i < assetgen::kPlanetCount; ++i)
        ok = save(assetgen::planetPicture(i), dir, QString("planet_%1.jpg").arg(i), jpegQuality) && ok;
    return ok ? 0 : 1;
}
