#include "CorvaneFeatures/Kit/FileChoice.h"

#include "CorvaneServices/Tools/FilePanel.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

QCoro::Task<std::optional<QUrl>> FileChoice::open(QStringList mimeTypes)
{
    // Made before the co_await: GCC 12 destroys a braced temporary inside one twice.
    const FilePanel panel{FilePanel::Kind::open, false, std::move(mimeTypes), QString()};
    std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
    co_return chosen;
}
