#pragma once

#include "CorvaneModels/Qml/QmlValue.h"

#include <QtCore/QString>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

/// What the loaded offline dictionary tells about itself: its name, its counts and the two
/// reading directions.
struct StarDictInfo {
    Q_GADGET
    QML_VALUE_TYPE(starDictInfo)
    Q_PROPERTY(QString bookName MEMBER bookName CONSTANT FINAL)
    Q_PROPERTY(double wordCount READ qmlWordCount CONSTANT FINAL)
    Q_PROPERTY(QString forwardLabel READ forwardLabel CONSTANT FINAL)
    Q_PROPERTY(QString reverseLabel READ reverseLabel CONSTANT FINAL)

public:
    QString bookName; ///< "Dictionary" when the information file names none
    qint64 wordCount = 0;
    qint64 synWordCount = 0;
    std::optional<QString> sameTypeSequence;
    int idxOffsetBits = 32; ///< 32 or 64
    std::optional<QString> sourceCode; ///< language of the headwords, from the folder's base name
    std::optional<QString> targetCode; ///< language of the definitions

    /// Source to target, "MS→EN"; "A" and "B" stand in for unknown codes.
    [[nodiscard]] QString forwardLabel() const { return label(sourceCode, u"A") + u'→' + label(targetCode, u"B"); }
    /// Target to source, "EN→MS".
    [[nodiscard]] QString reverseLabel() const { return label(targetCode, u"B") + u'→' + label(sourceCode, u"A"); }

    [[nodiscard]] double qmlWordCount() const { return double(wordCount); }

    friend bool operator==(const StarDictInfo &, const StarDictInfo &) = default;

private:
    static QString label(const std::optional<QString> &code, QStringView fallback)
    {
        return code ? *code : fallback.toString();
    }
};
