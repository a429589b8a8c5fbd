#pragma once

#include <QtCore/QVariantMap>

class QObject;
class QQmlEngine;
class QQuickItem;

/// The QML half of a layer-drawn view: a component of Corvane.PanelUI that fills the view and
/// draws what the view computed; the view hands it its figures as plain properties.
namespace QmlDrawing {

/// Makes `component` (a type of Corvane.PanelUI) filling `view`; none when it cannot be made,
/// with the reason logged once.
[[nodiscard]] QQuickItem *create(QQmlEngine &engine, const char *component, QQuickItem &view);

/// Writes each value to the property of that name, leaving equal ones alone.
void assign(QObject *target, const QVariantMap &values);

} // namespace QmlDrawing
