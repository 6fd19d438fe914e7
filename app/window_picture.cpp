#include "app/window_picture.h"

#include <QFont>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

namespace folimor {

namespace {

constexpr QSize kPictureSize(200, 185);

// The 16 standard colours of a 4-bit display.
const QList<QRgb>& StandardColours() {
  static const QList<QRgb> kColours = {
      qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
      qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
      qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
  return kColours;
}

const QColor kBlack(0, 0, 0);
const QColor kGray(128, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kTeal(0, 128, 128);
const QColor kNavy(0, 0, 128);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
const QColor kOlive(128, 128, 0);

// A sheet of paper with a folded top-right corner and a shadow.
void DrawSheet(QPainter& painter, const QRect& sheet) {
  constexpr int kFold = 10;
  painter.setPen(Qt::NoPen);
  painter.setBrush(kBlack);
  painter.drawRect(sheet.translated(3, 3));
  const QPolygon outline({sheet.topLeft(), QPoint(sheet.right() - kFold, sheet.top()),
                          QPoint(sheet.right(), sheet.top() + kFold), sheet.bottomRight(),
                          sheet.bottomLeft()});
  painter.setPen(kBlack);
  painter.setBrush(kWhite);
  painter.drawPolygon(outline);
  const QPolygon corner({QPoint(sheet.right() - kFold, sheet.top()),
                         QPoint(sheet.right() - kFold, sheet.top() + kFold),
                         QPoint(sheet.right(), sheet.top() + kFold)});
  painter.setBrush(kSilver);
  painter.drawPolygon(corner);
}

// Lines of text on a sheet, every line a little shorter or longer than the last.
void DrawTextLines(QPainter& painter, const QRect& sheet, int firstLine, const QColor& colour) {
  painter.setPen(colour);
  int lengthStep = 0;
  for (int y = sheet.top() + firstLine; y < sheet.bottom() - 6; y += 6) {
    const int shorten = (lengthStep++ % 3) * 7;
    painter.drawLine(sheet.left() + 6, y, sheet.right() - 8 - shorten, y);
  }
}

// The source: a plain text page.
void DrawSourcePage(QPainter& painter) {
  const QRect sheet(12, 34, 58, 78);
  DrawSheet(painter, sheet);
  DrawTextLines(painter, sheet, 16, kGray);
}

// The turn from text to pages: a fat arrow to the right.
void DrawConversionArrow(QPainter& painter) {
  const QPolygon arrow({QPoint(78, 66), QPoint(94, 66), QPoint(94, 56), QPoint(110, 73),
                        QPoint(94, 90), QPoint(94, 80), QPoint(78, 80)});
  painter.setPen(kBlack);
  painter.setBrush(kYellow);
  painter.drawPolygon(arrow);
}

// One created page: a title bar, text, and the links to its neighbours.
void DrawWebPage(QPainter& painter, const QRect& sheet) {
  DrawSheet(painter, sheet);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kNavy);
  painter.drawRect(sheet.left() + 5, sheet.top() + 6, sheet.width() - 22, 6);
  DrawTextLines(painter, sheet.adjusted(0, 0, 0, -12), 18, kGray);
  painter.setPen(kBlue);
  painter.drawLine(sheet.left() + 6, sheet.bottom() - 7, sheet.left() + 18, sheet.bottom() - 7);
  painter.drawLine(sheet.right() - 18, sheet.bottom() - 7, sheet.right() - 6, sheet.bottom() - 7);
}

// The created pages, stacked, with a link leading from one to the next.
void DrawLinkedPages(QPainter& painter) {
  const QRect back(122, 14, 54, 74);
  const QRect middle(132, 26, 54, 74);
  const QRect front(142, 38, 54, 74);
  for (const QRect& sheet : {back, middle, front}) DrawWebPage(painter, sheet);

  QPainterPath link(QPoint(116, 60));
  link.cubicTo(QPoint(96, 100), QPoint(110, 126), QPoint(150, 118));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kRed, 2));
  painter.drawPath(link);
  painter.setPen(kRed);
  painter.setBrush(kRed);
  painter.drawPolygon(QPolygon({QPoint(156, 117), QPoint(146, 111), QPoint(147, 124)}));
}

// The program's name across the bottom.
void DrawName(QPainter& painter) {
  QFont font(QStringList{"IPAPGothic", "Sans Serif"});
  font.setPixelSize(24);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  const QRect band(0, 136, kPictureSize.width(), 34);
  painter.setPen(kBlack);
  painter.drawText(band.translated(2, 2), Qt::AlignCenter, QStringLiteral("Folimor"));
  painter.setPen(kWhite);
  painter.drawText(band, Qt::AlignCenter, QStringLiteral("Folimor"));
  painter.setPen(kOlive);
  painter.drawLine(24, 172, kPictureSize.width() - 24, 172);
  painter.setPen(kYellow);
  painter.drawLine(24, 173, kPictureSize.width() - 24, 173);
}

}  // namespace

QImage WindowPicture() {
  QImage canvas(kPictureSize, QImage::Format_RGB32);
  canvas.fill(kTeal);
  {
    QPainter painter(&canvas);
    DrawSourcePage(painter);
    DrawConversionArrow(painter);
    DrawLinkedPages(painter);
    DrawName(painter);
  }
  // Everything above is drawn without smoothing in the standard colours only, so each pixel
  // finds its own colour in the table.
  return canvas.convertToFormat(QImage::Format_Indexed8, StandardColours(),
                                Qt::ThresholdDither | Qt::AvoidDither);
}

}  // namespace folimor
