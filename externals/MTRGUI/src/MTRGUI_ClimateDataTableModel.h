// MTRGUI::ClimateDataTableModel: the hourly data of a climate data loader as an editable table
// (a time column and the nine series).
#ifndef MTRGUI_ClimateDataTableModelH
#define MTRGUI_ClimateDataTableModelH

#include <QAbstractTableModel>
#include <QStringList>

#include "ZUL_Unit.h"
#include "ZUL_matrix.h"

#include "MTRGUI_Export.h"

namespace MTR {
	class ClimateDataLoader;
}

namespace MTRGUI {

/*! Shows and edits the data of a ClimateDataLoader (not owned): column 0 the time of each row,
	columns 1 to 9 the loader's series 0 to 8.

	Rows: the loader's time points, or 8760 hours when it has none. The time column shows
	date/time stamps "dd.MM.yyyy hh:mm:ss" of the reference year (the loader's start year, 2007
	when that is 0), or numbers in the display unit. Missing values (-9999) show as "---" in light
	grey, values outside the loader's plausible range and decreasing time points in red; header
	tooltips name the first bad row of a series (counted from 1).
*/
class MTRGUI_EXPORT ClimateDataTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	explicit ClimateDataTableModel(QObject * parent = nullptr);
	~ClimateDataTableModel() override;

	/*! The loader to show (not owned; must outlive the model or be replaced). */
	void setClimateDataLoader(MTR::ClimateDataLoader * loader);
	const MTR::ClimateDataLoader * climateDataLoader() const { return m_climateDataLoader; }

	/*! Resets the model after the loader was changed directly. */
	void update();

	/*! Date/time stamps in the time column, or numbers in the unit of that name. A unit that the
		unit table does not hold throws ZUL::Exception and changes nothing. */
	void setTimeColumnType(bool dateTime, const QString & unit);
	bool isDateTimeFormat() const { return m_dateTimeFormat; }
	ZUL::Unit displayUnit() const { return m_displayUnit; }
	/*! The start year of the data, or 2007 when the loader has none (0). */
	int referenceYear() const;

	int rowCount(const QModelIndex & parent = QModelIndex()) const override;
	int columnCount(const QModelIndex & parent = QModelIndex()) const override;
	Qt::ItemFlags flags(const QModelIndex & index) const override;
	QVariant data(const QModelIndex & index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	/*! Stores an edited value; false (nothing changed) for a text that is no number or date/time
		stamp, for the time column of hourly data without time points and for cells beyond a
		series' end. */
	bool setData(const QModelIndex & index, const QVariant & value, int role = Qt::EditRole) override;
	/*! Removes rows of the time points and all series; false when the rows are not all inside
		the table. */
	bool removeRows(int row, int count, const QModelIndex & parent = QModelIndex()) override;

	/*! Writes a block of values with its top left element at (row, column): from a series column
		only over existing rows (the rest of the block is dropped); from the time column (matrix
		column 0 are times in seconds) the time points and all series grow to the block's last
		row, new places missing (-9999). Matrix columns beyond the last series are dropped.
		Without time points the time column takes nothing and the block is refused. */
	void copyFromMatrix(int row, int column, const ZUL::matrix<double> & values);

private:
	MTR::ClimateDataLoader	*m_climateDataLoader;
	/*! Horizontal header texts, one per column. */
	QStringList				m_headers;
	bool					m_dateTimeFormat;
	ZUL::Unit				m_displayUnit;
};

} // namespace MTRGUI

#endif // MTRGUI_ClimateDataTableModelH
