/*	Report frame of the ventilation rates of the DIN 4108-2 assessment.  */
#ifndef ReportFrameVentilationH
#define ReportFrameVentilationH

#include <QCoreApplication>

#include "Ornex_ReportFrameBase.h"

namespace Ornex {
	class Table;
	class TextFrame;
}

class Report;

/*! The air change rates of the room in the DIN 4108-2 modes: the basic ventilation (the whole time for a
	residential building; inside and outside the usage time otherwise), the enhanced day and the enhanced night
	ventilation, each a heading and a small table with the user's explanation. */
class ReportFrameVentilation : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameVentilation)
public:
	ReportFrameVentilation(Report* report, QTextDocument* document);
	~ReportFrameVentilation() override;

	void update(QPaintDevice* device, double width) override;

	/*! An air change rate in 1/s as a cell: " 0.50 h<sup>-1</sup>". */
	static QString rateText(double ratePerSecond);

private:
	/*! The table of two columns (the first half the width) and the rows. */
	static void setupTable(Ornex::Table* table, int rows, double width);
	/*! A row of the two cells merged into one that holds the text. */
	static void setMergedRow(Ornex::Table* table, int row, const QString& text);
	/*! A heading of a table. */
	static void setHeading(Ornex::TextFrame* heading, const QString& text);

	Ornex::TextFrame*	m_title;
	/*! Above each heading and table. */
	double				m_headingSpace;
	Ornex::TextFrame*	m_basicHeading;
	Ornex::TextFrame*	m_dayHeading;
	Ornex::TextFrame*	m_nightHeading;
	Ornex::Table*		m_basicTable;
	Ornex::Table*		m_dayTable;
	Ornex::Table*		m_nightTable;
	/*! Below the title, and above the night table. */
	double				m_afterHeadingSpace;
};

#endif // ReportFrameVentilationH
