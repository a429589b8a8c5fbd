#pragma once

#include "CorvaneFeatures/TVRemote/TVRemoteFeatureState.h"
#include "TVRemoteEditorContent.h"

#include <QtCore/QObject>
#include <QtCore/QVariant>
#include <QtQml/qqmlregistration.h>

/// What the television section of the module editor shows for the TV remote's state, as the
/// singleton `TVRemoteEditorTexts`.
class TVRemoteEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE [[nodiscard]] static TVRemoteEditorContent tvRemote(TVRemoteFeatureState *state);
    /// The address the feature stores for `typed`: "" for a blank text (no television), none
    /// for one it refuses.
    Q_INVOKABLE [[nodiscard]] static QVariant tvNormalizedHost(const QString &typed);
    /// "Connect" is offered while the field, without spaces and tabs at its ends, differs from
    /// the stored address.
    Q_INVOKABLE [[nodiscard]] static bool tvHostChanged(const QString &draft, const QString &host);
};
