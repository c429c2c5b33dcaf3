// Renders the program's SVG icon as square PNG files for the icon theme's
// fixed sizes: render_icon ICON.svg SIZE OUT.png [SIZE OUT.png ...]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  // The program name, the icon and whole SIZE OUT pairs make argc even: 4 for one size, 6 for two.
  if (argc < 4 || argc % 2 != 0) {
    std::fputs("Usage: render_icon ICON.svg SIZE OUT.png [SIZE OUT.png ...]\n", stderr);
    return 1;
  }
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  for (int i = 2; i + 1 < argc; i += 2) {
    const int size = QString::fromLatin1(argv[i]).toInt();
    // toInt gives 0 for text that is not a number, so the lower bound catches that too.
    if (size <= 0 || size > 1024) {
      std::fprintf(stderr, "render_icon: not a size: %s\n", argv[i]);
      return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels; without the fill, areas the icon leaves open would
    // show garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, size, size));
    // Painting has to be finished before the image is saved.
    painter.end();
    if (!image.save(QString::fromLocal8Bit(argv[i + 1]), "PNG")) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", argv[i + 1]);
      return 1;
    }
  }
  return 0;
}
