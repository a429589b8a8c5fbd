/*
 * Collects a stroke's points from start() through extend() to commit(), signalling each change of
 * the list.
 */
#include "PDFStrokeDraft.h"

void PDFStrokeDraft::start(const QPointF &point)
{
    m_points = {point};
    emit pointsChanged();
}

void PDFStrokeDraft::extend(const QPointF &point)
{
    if (m_points.isEmpty())
        return;
    m_points.append(point);
    emit pointsChanged();
}

void PDFStrokeDraft::commit(PDFQuickEditFeature *feature, int page, bool highlight, const QString &ink)
{
    // A press without a drag leaves one point, which is no stroke.
    if (feature && m_points.size() > 1)
        feature->addPdfStroke(page, m_points, highlight, ink);
    clear();
}

void PDFStrokeDraft::clear()
{
    // An empty draft stays silent.
    if (m_points.isEmpty())
        return;
    m_points.clear();
    emit pointsChanged();
}

#include "moc_PDFStrokeDraft.cpp"
