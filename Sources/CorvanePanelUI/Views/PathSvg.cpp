/*
 * Writes path elements as one SVG path data string, turning y over on the way if asked; an empty
 * list gives an empty string.
 */
#include "PathSvg.h"

#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

QString svgPathData(const QList<PathElement> &elements, std::optional<double> flipHeight)
{
    const auto point = [&flipHeight](QPointF p) {
        // With a flip height of 30 the point (4, 10) becomes "4 20". QString::number() ignores the
        // locale, so the decimal mark stays a point.
        const double y = flipHeight ? *flipHeight - p.y() : p.y();
        return QString::number(p.x(), 'g', 10) + u' ' + QString::number(y, 'g', 10);
    };
    QStringList parts;
    for (const PathElement &element : elements) {
        switch (element.kind) {
        case PathElement::Kind::moveTo: parts.append(u"M "_s + point(element.point)); break;
        case PathElement::Kind::lineTo: parts.append(u"L "_s + point(element.point)); break;
        case PathElement::Kind::curveTo:
            parts.append(u"C "_s + point(element.control1) + u' ' + point(element.control2) + u' '
                         + point(element.point));
            break;
        case PathElement::Kind::closeSubpath: parts.append(u"Z"_s); break;
        }
    }
    return parts.join(u' ');
}
