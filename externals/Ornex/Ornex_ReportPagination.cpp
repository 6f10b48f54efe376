#include "Ornex_ReportPagination.h"

#include <algorithm>

namespace Ornex {

namespace {

/*! Rounding tolerance of the fit tests, in device units. */
const double FIT_TOLERANCE = 1e-6;

} // namespace


ReportPagination::ReportPagination(double pageHeight) :
	m_pageHeight(std::max(1.0, pageHeight))
{
}


void ReportPagination::newPage() {
	if (m_y > 0) {
		++m_page;
		m_y = 0;
	}
}


void ReportPagination::place(double top, double bottom, double scale) {
	ReportPageSlice slice;
	slice.m_frame = m_frame;
	slice.m_top = top;
	slice.m_bottom = bottom;
	slice.m_page = m_page;
	slice.m_y = m_y;
	slice.m_scale = scale;
	m_slices.append(slice);
	m_y += (bottom - top)*scale;
}


void ReportPagination::repeatHeader(double start, double bandBottom, const QVector<ReportRepeatedHeader>& headers) {
	for (const ReportRepeatedHeader& header : headers) {
		const double height = header.m_bottom - header.m_top;
		if (height > 0 && start >= header.m_bottom - FIT_TOLERANCE && start < header.m_rowsBottom - FIT_TOLERANCE
			&& height + bandBottom - start <= m_pageHeight + FIT_TOLERANCE) {
			place(header.m_top, header.m_bottom, 1);
			return;
		}
	}
}


QVector<QPair<double, double> > ReportPagination::normalized(double height, const QVector<QRectF>& bands) {
	QVector<QPair<double, double> > sorted;
	for (const QRectF& band : bands) {
		const double top = std::max(0.0, band.top());
		const double bottom = std::min(height, band.bottom());
		if (bottom > top)
			sorted.append(qMakePair(top, bottom));
	}
	std::sort(sorted.begin(), sorted.end());
	QVector<QPair<double, double> > joined;
	for (const QPair<double, double>& band : sorted) {
		if (!joined.isEmpty() && band.first < joined.last().second - FIT_TOLERANCE)
			joined.last().second = std::max(joined.last().second, band.second);
		else
			joined.append(band);
	}
	if (joined.isEmpty())
		joined.append(qMakePair(0.0, height));
	return joined;
}


void ReportPagination::addFrame(double height, const QVector<QRectF>& bands,
								const QVector<ReportRepeatedHeader>& headers)
{
	++m_frame;
	if (!(height > 0))
		return;
	if (m_y + height <= m_pageHeight + FIT_TOLERANCE) {
		place(0, height, 1);
		return;
	}
	if (height <= m_pageHeight + FIT_TOLERANCE) {
		newPage();
		place(0, height, 1);
		return;
	}

	// taller than a page: split between bands, starting in the rest of this page
	const QVector<QPair<double, double> > parts = normalized(height, bands);
	double start = 0;	// top of the next slice, frame coordinates
	int next = 0;		// first band not yet placed
	const auto continueOnNewPage = [&]() {
		newPage();
		start = parts[next].first;
		repeatHeader(start, parts[next].second, headers);
	};
	while (next < parts.size()) {
		const double room = m_pageHeight - m_y;
		int end = next;
		while (end < parts.size() && parts[end].second - start <= room + FIT_TOLERANCE)
			++end;
		if (end > next) {
			place(start, parts[end - 1].second, 1);
			next = end;
			if (next < parts.size())
				continueOnNewPage();
			continue;
		}
		if (m_y > 0) {
			continueOnNewPage();
			continue;
		}
		if (start < parts[next].first) {
			start = parts[next].first;	// leave out the space above the band on a fresh page
			continue;
		}
		// a single band taller than a page: scaled down onto a page of its own
		place(start, parts[next].second, m_pageHeight/(parts[next].second - start));
		m_y = m_pageHeight;
		++next;
		if (next < parts.size())
			continueOnNewPage();
	}
	// the space below the last band, as far as the page reaches
	m_y = std::min(m_pageHeight, m_y + height - parts.last().second);
}

} // namespace Ornex
