// Opening web pages from outside data.
#include "AppModel.h"

#include "AppModelFactory.h"

#include "CorvanePlatform/Logging/Logging.h"
#include "CorvaneServices/Desktop/LinkOpener.h"

using namespace Qt::StringLiterals;

CORVANE_LOGGING_CATEGORY(lcModelWebPages, "WebPages")

void AppModel::openWebPage(const QString &text)
{
    trace("openWebPage"_L1);
    // These links come from services, feeds and the clipboard: only web and mail links are
    // handed to the desktop, so none can start another handler.
    const QUrl url(text, QUrl::StrictMode);
    if (text.isEmpty() || !url.isValid()) {
        qCWarning(lcModelWebPages) << "web page not opened: not an address";
        return;
    }
    if (const std::optional<LinkOpener::Error> error = m_factory->linkOpener().open(url))
        qCWarning(lcModelWebPages) << "web page not opened, scheme" << url.scheme() << "-" << LinkOpener::message(*error);
}
