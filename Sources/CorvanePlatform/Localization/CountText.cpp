#include "CountText.h"

#include <QtCore/QCoreApplication>

#include <algorithm>
#include <climits>

using namespace Qt::StringLiterals;

QString localizedCount(const char *englishText, qsizetype count)
{
    const int n = int(std::clamp<qsizetype>(count, INT_MIN, INT_MAX));
    QString text = QCoreApplication::translate("Corvane", englishText, nullptr, n);
    // A translation has no "(s)": only the English key is left to resolve.
    return text.replace(u"(s)"_s, n == 1 ? QString() : u"s"_s);
}
