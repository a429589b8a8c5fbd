#pragma once

#include <QtCore/QLoggingCategory>

/// Declares the logging category of one area; its name is "com.corvane.native.<Area>".
/// Use CORVANE_LOGGING_CATEGORY once in a source file and CORVANE_DECLARE_LOGGING_CATEGORY
/// in a header when several files of the area log:
///
///     CORVANE_LOGGING_CATEGORY(lcClipboard, "Clipboard")
///     qCWarning(lcClipboard) << "history file unreadable";
#define CORVANE_LOGGING_CATEGORY(function, area) \
    Q_LOGGING_CATEGORY(function, "com.corvane.native." area, QtInfoMsg)

#define CORVANE_DECLARE_LOGGING_CATEGORY(function) Q_DECLARE_LOGGING_CATEGORY(function)
