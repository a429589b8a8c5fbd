// What the business cards share (delivery: AppModel+Delivery.cpp, ClickUp: its own feature,
// revenue and ad spend: their own feature, deploys: AppModel+Cloudflare.cpp, uptime:
// AppModel+Uptime.cpp).
#include "AppModel.h"

#include <QtCore/QLocale>

using namespace Qt::StringLiterals;

QString AppModel::businessUpdateSentence() const
{
    return u"Updated "_s + QLocale::system().toString(now().toLocalTime().time(), QLocale::ShortFormat);
}
