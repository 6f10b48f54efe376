/*	Table of the 8760 hourly values of a schedule: one row per day, one column per hour.  */
#ifndef AnnualScheduleTableModelH
#define AnnualScheduleTableModelH

#include <QAbstractTableModel>

#include <vector>

/*! 365 rows (days) x 25 columns: column 0 the date ("MMM dd"), column h+1 hour h of that day as "%L1".
	It shows the values it was last given, so a schedule whose annual values are incomplete leaves the
	table as it was. Cells are enabled but neither selectable nor editable.
*/
class AnnualScheduleTableModel : public QAbstractTableModel {
	Q_OBJECT
public:
	explicit AnnualScheduleTableModel(QObject* parent = nullptr);

	/*! Takes 8760 hourly values (other counts change nothing). */
	void setValues(const std::vector<double>& values);

	int rowCount(const QModelIndex& parent = QModelIndex()) const override;
	int columnCount(const QModelIndex& parent = QModelIndex()) const override;
	QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
	QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
	Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
	std::vector<double>	m_values;
};

#endif // AnnualScheduleTableModelH
