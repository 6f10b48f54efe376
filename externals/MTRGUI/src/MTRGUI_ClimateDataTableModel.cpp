/*
 * Presents the vectors of a climate data loader as table cells and writes edits straight back into
 * them, holding no copy of the data. Column 0 maps to the time points and column c to series c -
 * 1; the time points alone decide the row count, so a series may be shorter than the table. Every
 * change of the data made here is followed by updateDataStatus() before the views are told,
 * because header colours and tooltips are read from the status the loader keeps. Code that changes
 * the loader directly has to call update() afterwards.
 */
#include "MTRGUI_ClimateDataTableModel.h"

#include <algorithm>

#include <QColor>

#include "ZUL_UnitList.h"

#include "MTR_ClimateDataLoader.h"
#include "MTR_Time.h"

#include "Ornex_Locale.h"

#include "MTRGUI_Constants.h"

namespace MTRGUI {

namespace {

typedef MTR::ClimateDataLoader CDL;

// The time column comes first, which is why series are addressed with column - 1 throughout.
const int NUM_COLUMNS = 1 + CDL::NUM_CLIMATE_COMPONENTS;
const int HOURS_PER_YEAR = 8760;
const int DEFAULT_REFERENCE_YEAR = 2007;

const QColor MISSING_COLOR(224, 224, 224);
const QColor NO_DATA_HEADER_COLOR(80, 80, 80);

bool isMissing(double v) {
	return CDL::isMissing(v);
}

/*! A number typed in the user's locale, else in the locale-independent form. */
bool readNumber(const QVariant & value, double & number) {
	// The locale's reading is tried first, so a text that both forms accept takes the locale's
	// meaning. The number may be used only when the result is true.
	bool ok = false;
	number = Ornex::Locale().toDouble(value.toString(), &ok);
	if (!ok)
		number = value.toDouble(&ok);
	return ok;
}

} // namespace


ClimateDataTableModel::ClimateDataTableModel(QObject * parent) :
	QAbstractTableModel(parent),
	m_climateDataLoader(nullptr),
	m_dateTimeFormat(true),
	m_displayUnit("h")
{
	// The texts follow the order of the loader's series, and headerData() indexes them up to
	// NUM_COLUMNS - 1, so a further series needs a further text here.
	m_headers << tr("Date/Time")
			  << tr("Temperature [C]")
			  << tr("RelativeHumidity [%]")
			  << tr("DirectRadiationNormal [W/m2]")
			  << tr("DiffuseRadiationHorizontal [W/m2]")
			  << tr("WindDirection [Deg]")
			  << tr("WindVelocity [m/s]")
			  << tr("LongWaveCounterRadiation [W/m2]")
			  << tr("AirPressure [Pa]")
			  << tr("Rain [l/m2h]");
}


ClimateDataTableModel::~ClimateDataTableModel() = default;


void ClimateDataTableModel::setClimateDataLoader(MTR::ClimateDataLoader * loader) {
	// A null loader is allowed: the model then has no rows and returns no data or headers.
	beginResetModel();
	m_climateDataLoader = loader;
	endResetModel();
}


void ClimateDataTableModel::update() {
	beginResetModel();
	endResetModel();
}


void ClimateDataTableModel::setTimeColumnType(bool dateTime, const QString & unit) {
	// an unknown unit throws here, before anything changed
	ZUL::Unit u = m_displayUnit;
	// For date/time stamps the unit text is ignored and the earlier display unit is kept.
	if (!dateTime)
		u.set(unit.toStdString());
	beginResetModel();
	if (dateTime)
		m_headers[0] = tr("Date/Time");
	else {
		m_headers[0] = tr("Time [%1]").arg(unit);
		m_displayUnit = u;
	}
	m_dateTimeFormat = dateTime;
	endResetModel();
}


int ClimateDataTableModel::referenceYear() const {
	if (m_climateDataLoader == nullptr || m_climateDataLoader->m_startYear == 0)
		return DEFAULT_REFERENCE_YEAR;
	return m_climateDataLoader->m_startYear;
}


int ClimateDataTableModel::rowCount(const QModelIndex & parent) const {
	if (parent.isValid() || m_climateDataLoader == nullptr)
		return 0;
	if (m_climateDataLoader->m_timePoints.empty())
		return HOURS_PER_YEAR;
	return static_cast<int>(m_climateDataLoader->m_timePoints.size());
}


int ClimateDataTableModel::columnCount(const QModelIndex & parent) const {
	return parent.isValid() ? 0 : NUM_COLUMNS;
}


Qt::ItemFlags ClimateDataTableModel::flags(const QModelIndex & index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	// Without time points the time column is computed from the row number, so there is nothing to
	// edit; setData() refuses it as well.
	if (index.column() == 0 && (m_climateDataLoader == nullptr || m_climateDataLoader->m_timePoints.empty()))
		return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
	return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}


QVariant ClimateDataTableModel::data(const QModelIndex & index, int role) const {
	if (!index.isValid() || m_climateDataLoader == nullptr)
		return QVariant();
	const unsigned int r = static_cast<unsigned int>(index.row());
	const int c = index.column();

	if (c == 0) {
		const std::vector<double> & tp = m_climateDataLoader->m_timePoints;
		const bool hourly = tp.empty();
		switch (role) {
			case Qt::DisplayRole:
			case Qt::EditRole: {
				if (!hourly && r >= tp.size())
					return QVariant();
				// An hourly row stands for the end of its hour: row 0 gives 3600 s, row 8759 gives
				// 31536000 s, which is 365 days.
				const double t = hourly ? (r + 1) * 3600.0 : tp[r];
				if (m_dateTimeFormat)
					return QString::fromStdString(MTR::Time(referenceYear(), t).toDateTimeText('.'));
				// Hourly data show the plain hour number, 1 to 8760, whatever the display unit is.
				if (hourly)
					return static_cast<int>(r + 1);
				double v = t;
				ZUL::UnitList::instance().convert(ZUL::Unit("s"), m_displayUnit, v);
				return QString("%L1").arg(v);
			}
			case Qt::TextAlignmentRole:
				return static_cast<int>(m_dateTimeFormat ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
			case Qt::BackgroundRole:
				return hourly ? QVariant(MISSING_COLOR) : QVariant();
			case Qt::ForegroundRole:
				// equal neighbours are fine, only a step back in time is marked
				if (!hourly && r >= 1 && r < tp.size() && tp[r - 1] > tp[r])
					return ERROR_COLOR;
				return QVariant();
			default:
				return QVariant();
		}
	}

	const std::vector<double> & series = m_climateDataLoader->m_data[c - 1];
	// a series shorter than the table shows its missing rows as missing values
	const bool exists = r < series.size();
	// A row past the series' end must not be read from the vector, so it gets the missing marker
	// and takes the same path as a stored gap.
	const double v = exists ? series[r] : CDL::MISSING_VALUE;
	switch (role) {
		case Qt::DisplayRole:
			return isMissing(v) ? QStringLiteral("---") : Ornex::Locale().toString(v, 'f', 2);
		case Qt::EditRole:
			// The editor gets up to six significant digits where the display rounds to two
			// decimals: 0.12345 is shown as 0.12 but edited as 0.12345.
			return isMissing(v) ? QStringLiteral("0") : Ornex::Locale().toString(v, 'g', 6);
		case Qt::TextAlignmentRole:
			return static_cast<int>(Qt::AlignRight | Qt::AlignCenter);
		case Qt::ForegroundRole: {
			// Missing values are handled before the range check, otherwise -9999 would be judged
			// as an implausible number and not shown in grey. The limits themselves still count as
			// plausible.
			if (isMissing(v))
				return MISSING_COLOR;
			double minVal, maxVal;
			CDL::plausibleRange(static_cast<unsigned int>(c - 1), minVal, maxVal);
			if (v < minVal || v > maxVal)
				return ERROR_COLOR;
			return QVariant();
		}
		default:
			return QVariant();
	}
}


QVariant ClimateDataTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
	if (m_climateDataLoader == nullptr)
		return QVariant();
	if (orientation == Qt::Vertical)
		return role == Qt::DisplayRole ? QVariant(QString("%1").arg(section)) : QVariant();
	if (section < 0 || section >= NUM_COLUMNS)
		return QVariant();

	if (role == Qt::DisplayRole)
		return m_headers[section];

	if (section == 0) {
		if (role == Qt::ForegroundRole && !m_climateDataLoader->checkIncreasingValues())
			return ERROR_COLOR;
		return QVariant();
	}
	// The status is a set of flags, tested in order of precedence: no data, then implausible, then
	// missing. A series with both an implausible and a missing value therefore names the
	// implausible row. The bad rows are stored counted from 0, so a stored 41 reads as #42.
	const int f = m_climateDataLoader->m_dataStatus[section - 1];
	const std::pair<int, int> & badRows = m_climateDataLoader->m_badRows[section - 1];
	if (role == Qt::ToolTipRole) {
		if (f == 0 || (f & CDL::DS_NoData))
			return QVariant();
		if (f & CDL::DS_Implausible)
			return tr("Invalid value found in row #%1").arg(badRows.second + 1);
		if (f & CDL::DS_Missing)
			return tr("A value is missing in row #%1").arg(badRows.first + 1);
		return QVariant();
	}
	if (role == Qt::ForegroundRole) {
		if (f == 0)
			return QVariant();
		// A series without data gets a dark grey header, as its absence is not marked as an error;
		// any other flag gives the error colour.
		return (f & CDL::DS_NoData) ? NO_DATA_HEADER_COLOR : ERROR_COLOR;
	}
	return QVariant();
}


bool ClimateDataTableModel::setData(const QModelIndex & index, const QVariant & value, int role) {
	if (!index.isValid() || m_climateDataLoader == nullptr)
		return false;
	const unsigned int r = static_cast<unsigned int>(index.row());
	const int c = index.column();

	if (c == 0) {
		std::vector<double> & tp = m_climateDataLoader->m_timePoints;
		// With hourly data the vector is empty, so this test refuses every row.
		if (r >= tp.size())
			return false;
		double t;
		if (m_dateTimeFormat) {
			const MTR::Time time = MTR::Time::fromDateTimeText(value.toString().toStdString());
			if (!time.isValid())
				return false;
			// Reverses the conversion in data(): a stamp one hour after the start of the reference
			// year is stored as 3600.
			t = MTR::Time(referenceYear(), 0).secondsUntil(time);
		}
		else {
			if (!readNumber(value, t))
				return false;
			// Time points are kept in seconds, so 1.5 typed with the display unit h becomes 5400.
			ZUL::UnitList::instance().convert(m_displayUnit, ZUL::Unit("s"), t);
		}
		tp[r] = t;
		m_climateDataLoader->updateDataStatus();
		// the next row's colour depends on this time point, the header's on all of them
		const int last = std::min(index.row() + 1, rowCount() - 1);
		emit dataChanged(index, this->index(last, 0));
		emit headerDataChanged(Qt::Horizontal, 0, 0);
		return true;
	}

	if (role != Qt::EditRole)
		return false;
	std::vector<double> & series = m_climateDataLoader->m_data[c - 1];
	// Such cells are visible as "---" but have no storage; a series grows only through a block
	// written from the time column.
	if (r >= series.size())
		return false;
	double v;
	if (!readNumber(value, v))
		return false;
	// The value is stored without a range check; an implausible one is kept and marked by its
	// colour.
	series[r] = v;
	// The status has to be renewed before the signals, since views answer them by asking
	// headerData() again.
	m_climateDataLoader->updateDataStatus();
	emit dataChanged(index, index);
	emit headerDataChanged(Qt::Horizontal, c, c);
	return true;
}


bool ClimateDataTableModel::removeRows(int row, int count, const QModelIndex & parent) {
	if (m_climateDataLoader == nullptr || parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
		return false;
	beginRemoveRows(parent, row, row + count - 1);
	auto erase = [row, count](std::vector<double> & v) {
		// Both ends are clamped to the length of each vector, as it may be shorter than the table.
		// Removing rows 3 to 7 from a series of 5 values erases indices 3 and 4; if the range lies
		// wholly past the end, both ends meet and nothing is erased.
		const std::size_t first = std::min(v.size(), static_cast<std::size_t>(row));
		const std::size_t last = std::min(v.size(), static_cast<std::size_t>(row + count));
		v.erase(v.begin() + static_cast<std::ptrdiff_t>(first), v.begin() + static_cast<std::ptrdiff_t>(last));
	};
	erase(m_climateDataLoader->m_timePoints);
	for (std::vector<double> & series : m_climateDataLoader->m_data)
		erase(series);
	m_climateDataLoader->updateDataStatus();
	endRemoveRows();
	return true;
}


void ClimateDataTableModel::copyFromMatrix(int row, int column, const ZUL::matrix<double> & values) {
	if (m_climateDataLoader == nullptr || row < 0 || column < 0 || column >= NUM_COLUMNS)
		return;
	CDL & loader = *m_climateDataLoader;
	// hourly data without time points have no time column to write into
	if (column == 0 && loader.m_timePoints.empty())
		return;
	// All refusals return above this point, so each begun reset is also ended.
	beginResetModel();
	const std::size_t n = values.rows();
	const std::size_t first = static_cast<std::size_t>(row);

	// Writing 5 rows at row 10 needs 15 entries. With 8 time points before, places 8 and 9 are
	// filled by the resize alone and stay missing.
	if (column == 0) {
		// the block lengthens the time points and all series to its last row, never shortens them
		const std::size_t newSize = first + n;
		if (loader.m_timePoints.size() < newSize)
			loader.m_timePoints.resize(newSize, CDL::MISSING_VALUE);
		for (std::vector<double> & series : loader.m_data)
			if (series.size() < newSize)
				series.resize(newSize, CDL::MISSING_VALUE);
		for (std::size_t i = 0; i < n; ++i)
			loader.m_timePoints[first + i] = values(i, 0);
	}
	for (std::size_t j = 0; j < values.cols(); ++j) {
		// A block from the time column gives -1 for its matrix column 0, which is skipped because
		// the times are already written, and series 0 for matrix column 1. A block from column 3
		// starts with series 2.
		const int s = column - 1 + static_cast<int>(j);
		if (s < 0 || s >= CDL::NUM_CLIMATE_COMPONENTS)
			continue;
		std::vector<double> & series = loader.m_data[s];
		// The series' own length ends the loop, which drops surplus rows of a block written from a
		// series column; after a write from the time column the series are already long enough.
		for (std::size_t i = 0; i < n && first + i < series.size(); ++i)
			series[first + i] = values(i, j);
	}
	loader.updateDataStatus();
	endResetModel();
}

} // namespace MTRGUI
