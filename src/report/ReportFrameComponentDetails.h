/*	Report frame of the database details of the room's windows and materials.  */
#ifndef ReportFrameComponentDetailsH
#define ReportFrameComponentDetailsH

#include <QCoreApplication>

#include "Ornex_ReportFrameBase.h"
#include "Ornex_Table.h"
#include "Ornex_TextFrame.h"

class Report;
class ReportSettings;

/*! Where the room's windows and materials come from: producer, product id, source and user key of the
	window type of every outer component with a window, and producer, product id, source and comment of every
	material of the room's construction types (once each), in the program's language.
*/
class ReportFrameComponentDetails : public Ornex::ReportFrameBase {
	Q_DECLARE_TR_FUNCTIONS(ReportFrameComponentDetails)
public:
	ReportFrameComponentDetails(Report* report, QTextDocument* document);

	void update(QPaintDevice* device, double width) override;

	Ornex::TextFrame	m_heading;
	Ornex::TextFrame	m_windowsHeading;
	Ornex::Table		m_windowsTable;
	Ornex::TextFrame	m_materialsHeading;
	Ornex::Table		m_materialsTable;
	double				m_headingSpacing;
	double				m_tableSpacing;

private:
	/*! A table of six columns, the captions in row 0, one row per entry or the empty message. */
	void setupTable(Ornex::Table& table, const ReportSettings& settings, int entries, double width,
					const QStringList& captions, const QString& emptyMessage);
};

#endif // ReportFrameComponentDetailsH
