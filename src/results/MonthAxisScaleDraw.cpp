/*
 * Captions an axis on which month j covers j - 0.5 to j + 0.5. The constructor fills both name
 * lists, and captions() picks one of them by the width of a month and lays out twelve adjoining
 * cells.
 */
#include "MonthAxisScaleDraw.h"


MonthAxisScaleDraw::MonthAxisScaleDraw() {
	// Both lists must run from January to December, because captions() indexes them by month.
	m_longMonthNames << tr("January") << tr("February") << tr("March") << tr("April") << tr("May") << tr("June")
					 << tr("July") << tr("August") << tr("September") << tr("October") << tr("November")
					 << tr("December");
	m_shortMonthNames << tr("Jan") << tr("Feb") << tr("Mar") << tr("Apr") << tr("May") << tr("Jun")
					  << tr("Jul") << tr("Aug") << tr("Sep") << tr("Oct") << tr("Nov") << tr("Dec");
}


QVector<CaptionScaleDraw::Label> MonthAxisScaleDraw::captions(const QFontMetrics & metrics) const {
	const int width = int(labelPosition(1).x() - labelPosition(0).x());
	const QStringList & names = namesThatFit(m_longMonthNames, m_shortMonthNames, metrics, width);
	const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip;
	QVector<Label> labels;
	QPointF p0 = labelPosition(-0.5);
	for (int j = 0; j < 12; ++j) {
		QPointF p1 = labelPosition(j + 0.5);
		labels.append({QRect(int(p0.x()), int(p0.y()) - 5, int(p1.x() - p0.x()), 20), flags, names[j]});
		// The right boundary becomes the next left one, so the cells meet without a gap.
		p0 = p1;
	}
	return labels;
}
