#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVector>

namespace folimor::testing {

// Takes the desktop's place for the URLs of one scheme while it lives: what would be opened is
// recorded instead.
class RecordingUrlHandler : public QObject {
  Q_OBJECT

 public:
  explicit RecordingUrlHandler(const QString& scheme) : scheme_(scheme) {
    QDesktopServices::setUrlHandler(scheme_, this, "open");
  }
  ~RecordingUrlHandler() override { QDesktopServices::unsetUrlHandler(scheme_); }

  // The URLs it was asked to open, in order.
  const QVector<QUrl>& opened() const { return opened_; }

 public slots:
  void open(const QUrl& url) { opened_.push_back(url); }

 private:
  QString scheme_;
  QVector<QUrl> opened_;
};

}  // namespace folimor::testing
