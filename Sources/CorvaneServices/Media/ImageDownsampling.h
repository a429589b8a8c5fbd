#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtGui/QImage>

/// Decodes encoded image data (JPEG, PNG, …) straight into a small bitmap: the image's own
/// orientation applied, the longer side at most `maxPixel` pixels, the aspect ratio kept, a
/// smaller image left at its size. A null image when the data is empty or does not decode.
namespace ImageDownsampling {

/// Decodes on a worker thread and resumes the caller on its own thread, so the GUI thread
/// never decodes. Callers keep `data` alive by passing it by value.
[[nodiscard]] QCoro::Task<QImage> downsample(QByteArray data, int maxPixel);

/// The same decode, done here and now: for code already off the GUI thread, and for tests.
[[nodiscard]] QImage decode(const QByteArray &data, int maxPixel);

} // namespace ImageDownsampling
