#include "QwtDateTimeScaleDraw.h"

#include <cmath>

#include <QFontMetrics>
#include <QLocale>

#include "DayOfYearCalendar.h"

namespace {

/*! Days of an axis value as an unsigned count (values below 0 count as day 0). */
unsigned int dayOf(double x) {
	return x > 0 ? (unsigned int)std::trunc(x) : 0u;
}

/*! Texts may reach past their cell rather than being cut. */
const int LABEL_FLAGS = Qt::AlignTop | Qt::TextDontClip;

} // namespace


QwtDateTimeScaleDraw::QwtDateTimeScaleDraw() {
	m_longMonthNames << tr("January") << tr("February") << tr("March") << tr("April") << tr("May") << tr("June")
					 << tr("July") << tr("August") << tr("September") << tr("October") << tr("November")
					 << tr("December");
	m_shortMonthNames << tr("Jan") << tr("Feb") << tr("Mar") << tr("Apr") << tr("May") << tr("Jun")
					  << tr("Jul") << tr("Aug") << tr("Sep") << tr("Oct") << tr("Nov") << tr("Dec");
}


const QStringList & QwtDateTimeScaleDraw::monthNames(const QFontMetrics & metrics, int width) const {
	return namesThatFit(m_longMonthNames, m_shortMonthNames, metrics, width);
}


QVector<QwtDateTimeScaleDraw::Label> QwtDateTimeScaleDraw::calendarLabels(const QFontMetrics & metrics) const {
	QVector<Label> labels;
	const QList<double> major = scaleDiv().ticks(QwtScaleDiv::MajorTick);
	if (major.isEmpty())
		return labels;
	const double a = major.first();
	const double b = major.last();
	const unsigned int first = monthIndexOfDay(dayOf(a));
	const unsigned int last = std::min(monthIndexOfDay(dayOf(b)), 11u);

	if (first <= last && last - first >= 4) {
		// month view: names over their months, long ones when they fit into a month
		int width = int(labelPosition(MONTH_END_DAYS[first + 1]).x() - labelPosition(MONTH_END_DAYS[first]).x());
		const QStringList & names = monthNames(metrics, width);
		QPointF previous = labelPosition(a);
		for (unsigned int m = first; m <= last; ++m) {
			QPointF current = labelPosition(MONTH_END_DAYS[m]);
			labels.append({QRect(int(previous.x()), int(previous.y()) - 5, int(current.x() - previous.x()), 20),
						   int(Qt::AlignHCenter) | LABEL_FLAGS, names[int(m)]});
			previous = current;
		}
		// week numbers right of the Mondays when they have room
		const QList<double> minor = scaleDiv().ticks(QwtScaleDiv::MinorTick);
		double distance = 0;
		if (minor.size() > 1)
			distance = std::fabs(labelPosition(minor[1]).x() - labelPosition(minor[0]).x());
		if (!minor.isEmpty() && distance >= metrics.boundingRect(QStringLiteral("5555")).width()) {
			for (double g : minor) {
				if (!scaleDiv().contains(g))
					continue;
				QPointF p = labelPosition(g);
				labels.append({QRect(int(p.x()) + 3, int(p.y()) - metrics.lineSpacing() - 1, 50, 20),
							   int(Qt::AlignLeft) | LABEL_FLAGS, QString::number(dayOf(g)/7 + 1)});
			}
		}
	}
	else if (b - a > 14) {
		// week view: each label names the week under it (the number of the week that ends at its right tick);
		// the weeks cut by the ends of the scale get a label only where it fits, so none sticks out
		const QwtInterval interval = scaleDiv().interval();
		auto addWeek = [&](QPointF from, QPointF to, unsigned int week, bool partial) {
			if (week == 0 || week > 53)
				return;
			QRect rect(int(from.x()), int(from.y()) - 5, int(to.x() - from.x()), 20);
			QString text = tr("Week %1").arg(week);
			if (metrics.boundingRect(text).width() > rect.width())
				text = QString::number(week);
			if (metrics.boundingRect(text).width() > rect.width() && partial)
				return;
			labels.append({rect, int(Qt::AlignHCenter) | LABEL_FLAGS, text});
		};
		if (interval.minValue() < a)
			addWeek(labelPosition(interval.minValue()), labelPosition(a), dayOf(a)/7, true);
		for (int i = 1; i < major.size(); ++i)
			addWeek(labelPosition(major[i - 1]), labelPosition(major[i]), dayOf(major[i])/7, false);
		if (interval.maxValue() > b)
			addWeek(labelPosition(b), labelPosition(std::min(interval.maxValue(), 365.0)), dayOf(b)/7 + 1, true);
	}
	else {
		// day view: weekday date right of each midnight, where it fits before the end of the scale
		const QString pattern = tr("ddd MMM/dd");
		const double end = labelPosition(scaleDiv().interval().maxValue()).x();
		for (double c : major) {
			QPointF p = labelPosition(c);
			QString text = QLocale().toString(dateOfDay(dayOf(c)), pattern);
			if (p.x() + metrics.boundingRect(text).width() > end)
				continue;
			labels.append({QRect(int(p.x()), int(p.y()) - 5, 50, 20), int(Qt::AlignLeft) | LABEL_FLAGS, text});
		}
	}
	return labels;
}
