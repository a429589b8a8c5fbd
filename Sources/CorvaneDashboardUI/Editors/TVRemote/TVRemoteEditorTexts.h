#pragma once

#include "CorvaneFeatures/TVRemote/TVRemoteFeatureState.h"
#include "TVRemoteEditorContent.h"

#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

/// What the television section of the module editor shows for the TV remote's state (read by
/// TVRemoteEditorModel) and the rules of its address field, as the singleton
/// `TVRemoteEditorTexts`.
class TVRemoteEditorTexts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    [[nodiscard]] static TVRemoteEditorContent tvRemote(const TVRemoteFeatureState *state);
    /// Whether the feature stores an address for `typed`: a blank text (no television) or one
    /// it reads as a host.
    Q_INVOKABLE [[nodiscard]] static bool tvHostAccepted(const QString &typed);
    /// The address the feature stores for `typed`: empty for a blank text, and for one it
    /// refuses.
    Q_INVOKABLE [[nodiscard]] static QString tvNormalizedHost(const QString &typed);
    /// "Connect" is offered while the field, without spaces and tabs at its ends, differs from
    /// the stored address.
    Q_INVOKABLE [[nodiscard]] static bool tvHostChanged(const QString &draft, const QString &host);
};
