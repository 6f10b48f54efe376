/*	The title block at the start of the assessment report.  */
#ifndef ReportFrameProjectInfoH
#define ReportFrameProjectInfoH

#include <QCoreApplication>
#include <QRectF>

#include "Ornex_ReportFrameBase.h"

namespace Ornex {
class Table;
}

class Report;

/*! The title block: the report's title (the DIN 4108-2 title in the DIN calculation modes), an empty line, and
	the project name, variant, user and company of the project information, those that are not empty, each
	with its caption. A table of two columns in the caption format of the report settings (user and company one
	size smaller), drawn by the frame itself.
*/
class ReportFrameProjectInfo : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameProjectInfo)
public:
	ReportFrameProjectInfo(Report* report, QTextDocument* document);
	~ReportFrameProjectInfo() override;

	/*! Fills the table for the width (truncated to whole units). Settings that are not ReportSettings hide the
		frame (an error in the log). */
	void update(QPaintDevice* device, double width) override;
	void print(QPainter* painter, const QRectF& rect) override;

	const Ornex::Table& table() const { return *m_table; }

private:
	Ornex::Table*	m_table;
	QRectF			m_tableRect;
	double			m_topSpacing = 0;
	double			m_bottomSpacing = 0;
};

#endif // ReportFrameProjectInfoH
