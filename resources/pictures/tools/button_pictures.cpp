// Trovella: renders the pictures that the window definitions show at one fixed size into PNG files, at that size
// and at twice it ("@2x"), with the resource list that packs them. Reading a small PNG when a window opens is
// far quicker than loading the SVG machinery for it; the SVG drawings stay the source.
//   trovella_button_pictures SVG_DIR OUT_DIR NAME:SIZE...
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

bool Render(const QString& svg, int side, const QString& out) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return false;
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    painter.end();
    return image.save(out, "PNG");
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "Usage: %s SVG_DIR OUT_DIR NAME:SIZE...\n", argv[0]);
        return 2;
    }
    const QDir svgDir(args[1]);
    const QDir outDir(args[2]);
    QDir().mkpath(outDir.path());

    QString qrc;
    QTextStream list(&qrc);
    list << "<RCC>\n  <qresource prefix=\"/pictures\">\n";
    for (qsizetype i = 3; i < args.size(); ++i) {
        const QStringList nameAndSize = args[i].split(QLatin1Char(':'));
        const int side = nameAndSize.value(1).toInt();
        if (nameAndSize.size() != 2 || side <= 0) {
            std::fprintf(stderr, "not NAME:SIZE: %s\n", qPrintable(args[i]));
            return 2;
        }
        const QString& name = nameAndSize[0];
        const QString svg = svgDir.filePath(name + QStringLiteral(".svg"));
        for (const auto& [scale, suffix] : {std::pair{1, ""}, std::pair{2, "@2x"}}) {
            const QString file = name + QString::fromLatin1(suffix) + QStringLiteral(".png");
            if (!Render(svg, side * scale, outDir.filePath(file))) {
                std::fprintf(stderr, "cannot render %s\n", qPrintable(svg));
                return 1;
            }
            list << "    <file>" << file << "</file>\n";
        }
    }
    list << "  </qresource>\n</RCC>\n";
    QFile out(outDir.filePath(QStringLiteral("button_pictures.qrc")));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(qrc.toUtf8()) < 0)
        return 1;
    return 0;
}
