/*
 * Loads the light and dark art of a picture and gives both to an engine that the returned QIcon
 * owns. Painting goes through pixmap(), which reads the palette anew, scales, then applies the
 * disabled or selected look.
 */
#include "PictureIcon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include "CResources.h"
#include "QtString.h"

namespace {
// Chooses its picture each time it is drawn, so that a change of the
// desktop's colours while the program runs is followed at once.
class PaletteIconEngine : public QIconEngine {
 public:
  PaletteIconEngine(QPixmap light, QPixmap dark)
      : m_light(std::move(light)), m_dark(dark.isNull() ? m_light : std::move(dark)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    QPixmap picture = IsDarkPalette() ? m_dark : m_light;
    if (size.isValid() && picture.size() != size && !size.isEmpty()) {
      // The proportions stay: 32x32 art asked for at 48x24 becomes 24x24.
      picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (mode == QIcon::Disabled || mode == QIcon::Selected) {
      QStyleOption option;
      option.palette = QApplication::palette();
      if (QStyle* style = QApplication::style()) {
        picture = style->generatedIconPixmap(mode, picture, &option);
      }
    }
    return picture;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    // Art is not reported larger than it is: 16x16 art asked for at 32x32 gives 16x16.
    return m_light.size().boundedTo(size);
  }

  QIconEngine* clone() const override { return new PaletteIconEngine(m_light, m_dark); }
  bool isNull() override { return m_light.isNull(); }

 private:
  QPixmap m_light;
  QPixmap m_dark;
};
}  // namespace

// Lightness runs from 0 to 255, so 127 is dark and 128 is not.
bool IsDarkPalette() { return QApplication::palette().color(QPalette::Window).lightness() < 128; }

QIcon PictureIcon(UINT nID) {
  QPixmap light(ToQString(CResources::PicturePath(nID)));
  if (light.isNull()) return QIcon();
  QPixmap dark(ToQString(CResources::PicturePath(nID, TRUE)));
  return QIcon(new PaletteIconEngine(std::move(light), std::move(dark)));
}
