// The Studio's own operation: choosing the compact wave's image.
#include "AppModel.h"

#include "CorvanePlatform/Concurrency/Async.h"
#include "CorvaneServices/Tools/ImageConverterService.h"

#include <utility>

using namespace Qt::StringLiterals;

void AppModel::chooseCompactWaveGIF()
{
    trace("chooseCompactWaveGIF"_L1);
    // The model and token are parameters, not captures: the lambda object is gone once the call
    // ends, while parameters live on in the coroutine.
    Async::detach([](AppModel *model, LivenessToken alive) -> QCoro::Task<void> {
        FilePanel panel;
        panel.mimeTypes = {u"image/gif"_s};
        const std::optional<QUrl> chosen = co_await ImageConverterService::presentModal(panel);
        // A URL that is not a local file has no path to import.
        if (!alive || !chosen || !chosen->isLocalFile())
            co_return;
        model->importCompactWaveGIF(chosen->toLocalFile());
    }(this, m_liveness.token()));
}
