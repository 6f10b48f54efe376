/*
 * Presents the room's components as an editable table and writes edits straight into the room; the
 * model keeps no copy. isActiveCell() is the common gate: data(), flags() and setData() all ask it
 * which cells of a component currently mean anything. An edit runs from setData() to
 * appendComponent() for a row behind the last component, otherwise to storeValue(), which also
 * adjusts dependent fields. The room's list of structural shadings runs parallel to the components
 * by index, so it is padded before it is used. When the room is replaced from outside,
 * resetModel() has to be called.
 */
#include "ConstructionTableModel.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <QIcon>
#include <QLocale>

#include "Ornex_Locale.h"
#include "Ornex_MessageDialog.h"
#include "RZ_Database.h"
#include "RZ_Room.h"
#include "ZUL_Path.h"

namespace {

/*! Difference between degrees Celsius and Kelvin. */
const double ZERO_CELSIUS = 273.15;

// The L in the place marker formats the number in the default locale, so 12.5 with two decimals
// reads 12.50 or 12,50.
QString fixed(double value, int decimals) {
	return QStringLiteral("%L1").arg(value, 0, 'f', decimals);
}

// Writes as few digits as are needed to read back the same double: 22.5 stays 22.5 without
// trailing zeros.
QString shortest(double value) {
	return QStringLiteral("%L1").arg(value, 0, 'g', QLocale::FloatingPointShortest);
}

/*! Reads a number of an edit value; false when it holds none. */
bool toNumber(const QVariant& value, double& number) {
	// A failed conversion sets the number to 0, so callers have to look at the result before using
	// it.
	bool ok = false;
	number = value.toDouble(&ok);
	return ok;
}

/*! Stores a number unless it equals the stored one (a stored NaN never does). */
bool storeChanged(double& stored, double value) {
	// The result travels up to setData(), which emits no change signal for an unchanged value.
	if (value == stored)
		return false;
	stored = value;
	return true;
}

bool storeChanged(unsigned int& stored, unsigned int value) {
	if (value == stored)
		return false;
	stored = value;
	return true;
}

} // namespace


ConstructionTableModel::ConstructionTableModel(QObject* parent, RZ::Room* room, RZ::Database* db) :
	QAbstractTableModel(parent),
	m_room(room),
	m_db(db)
{
	// Room and database are used without further null tests, and the room must stay alive as long
	// as the model.
	Q_ASSERT(room != nullptr && db != nullptr);
	padShadingList();
}


void ConstructionTableModel::resetModel() {
	// Padding happens between begin and end, so views read the new room only once its shading list
	// fits.
	beginResetModel();
	padShadingList();
	endResetModel();
}


int ConstructionTableModel::rowCount(const QModelIndex& parent) const {
	if (parent.isValid())
		return 0;
	// One empty row always follows the components, in which the next one can be entered. With a
	// minimum of 50 rows, 12 components still give 50 rows, and 50 components give 51.
	return std::max(MIN_ROW_COUNT, static_cast<int>(m_room->m_constructions.size()) + 1);
}


// A valid parent has no columns, because the table has no child items.
int ConstructionTableModel::columnCount(const QModelIndex& parent) const {
	return parent.isValid() ? 0 : NUM_COLUMNS;
}


QVariant ConstructionTableModel::headerData(int section, Qt::Orientation, int role) const {
	if (role == Qt::DisplayRole) {
		switch (section) {
			case ID: return tr("Id");
			case CONSTRUCTION_TYPE: return tr("Construction");
			case KIND: return tr("Construction type");
			case AREA: return tr("Area [m2]");
			case ORIENTATION: return tr("Orientation [deg]");
			case INCLINATION: return tr("Inclination [deg]");
			case WINDOW_TYPE: return tr("Window type");
			case WINDOW_AREA: return tr("Window area [m2]");
			case SHADING_TYPE: return tr("Shading type");
			case ABSORPTION: return tr("a");
			case RSE: return tr("Rse [m2K/W]");
			case RSI: return tr("Rsi [m2K/W]");
			case OPPOSITE_SIDE: return tr("Opposite room temperature [C]");
			default: return QVariant();
		}
	}
	if (role == Qt::ToolTipRole) {
		switch (section) {
			case CONSTRUCTION_TYPE: return tr("<html><body><p>The construction type to be used. If the construction type is not selected the wall/roof is not considered in the simulation and all other construction inputs are disabled.</p></body></html>");
			case KIND: return tr("<html><body><p>The type of the construction; outside wall/roof, inside construction, wall to conditioned zone[m<sup>2</sup>].</p></body></html>");
			case AREA: return tr("<html><body><p>The total wall/roof area including the windows in [m<sup>2</sup>].</p></body></html>");
			case ORIENTATION: return tr("<html><body><p>The orientation of the wall/roof in degrees starting north with 0 degrees.</p></body></html>");
			case INCLINATION: return tr("<html><body><p>The inclination of the construction in degrees: 0 - flat roof, 90 - wall.</p></body></html>");
			case WINDOW_TYPE: return tr("<html><body><p>The window type used in the construction (if any).</p></body></html>");
			case WINDOW_AREA: return tr("<html><body><p>The total window area (the sum of the areas of all windows, if several windows are in the same wall.</p></body></html>");
			case SHADING_TYPE: return tr("<html><body><p>The type of shading used for the window.</p></body></html>");
			case ABSORPTION: return tr("<html><body><p>Absorption coefficient for short wave radiation on outside surface.</p></body></html>");
			case RSE: return tr("<html><body><p>Surface heat transfer coefficient on outside (convective and radiative).</p></body></html>");
			case RSI: return tr("<html><body><p>Surface heat transfer coefficient coefficient on room side (convective and radiative).</p></body></html>");
			case OPPOSITE_SIDE: return tr("<html><body><p>Temperature in room on the opposite side of this construction.</p></body></html>");
			default: return QVariant();
		}
	}
	return QVariant();
}


// Decides whether a cell has content and may be edited. The range tests below depend on the order
// of the column constants, so moving or inserting a column means checking them again.
bool ConstructionTableModel::isActiveCell(const QModelIndex& index) const {
	if (!index.isValid())
		return false;
	const int row = index.row();
	const int column = index.column();
	if (row < 0 || row >= static_cast<int>(m_room->m_constructions.size()))
		return column == CONSTRUCTION_TYPE;
	const RZ::RoomConstruction& c = m_room->m_constructions[static_cast<size_t>(row)];
	// Without a construction known to the database the row offers just the construction cell,
	// where one can be chosen.
	if (c.m_constructionTypeId == 0 || m_db->constructionById(c.m_constructionTypeId) == nullptr)
		return column == CONSTRUCTION_TYPE;
	switch (c.m_kind) {
		case RZ::RoomConstruction::RCT_Inside:
			return !((column >= ORIENTATION && column <= RSE) || column == OPPOSITE_SIDE);
		case RZ::RoomConstruction::RCT_FixedTemperature:
			return !(column >= ORIENTATION && column <= ABSORPTION);
		default:
			if (column == OPPOSITE_SIDE)
				return false;
			// Window area and shading make sense only with a window; the window type cell itself
			// stays active so that one can be picked.
			if ((column == WINDOW_AREA || column == SHADING_TYPE) && c.m_windowTypeId == 0)
				return false;
			return true;
	}
}


Qt::ItemFlags ConstructionTableModel::flags(const QModelIndex& index) const {
	if (!index.isValid())
		return Qt::NoItemFlags;
	// Columns before the construction type can be active, yet they only show something and are not
	// editable.
	if (index.column() >= CONSTRUCTION_TYPE && isActiveCell(index))
		return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
	return Qt::ItemIsEnabled;
}


QVariant ConstructionTableModel::data(const QModelIndex& index, int role) const {
	if (!isActiveCell(index))
		return QVariant();
	const int row = index.row();
	const int column = index.column();

	// a row without construction: only the construction cell with its prompt
	if (row >= static_cast<int>(m_room->m_constructions.size())
		|| m_room->m_constructions[static_cast<size_t>(row)].m_constructionTypeId == 0)
	{
		if (role == Qt::DisplayRole || role == Qt::EditRole)
			return m_db->invalidConstructionText();
		return QVariant();
	}
	const RZ::RoomConstruction& c = m_room->m_constructions[static_cast<size_t>(row)];
	// An id that the database no longer knows leaves the row blank, but flags() keeps its
	// construction cell editable.
	if (m_db->constructionById(c.m_constructionTypeId) == nullptr)
		return QVariant();

	switch (role) {
		case Qt::DisplayRole:
			return displayData(c, row, column);
		case Qt::EditRole:
			return editData(c, column);
		case Qt::TextAlignmentRole:
			return column == ID || isNumberColumn(column) ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
		case Qt::DecorationRole:
			if (column != VALIDITY)
				return QVariant();
			{
				QString message;
				// Validity is worked out afresh at each request, so the icon follows changes in
				// the database as well as in the row; the tool tip below gives the reason.
				return QIcon(c.isValid(*m_db, message) ? QStringLiteral(":/gfx/ok_16x16.png") : QStringLiteral(":/gfx/error_16x16.png"));
			}
		case Qt::ToolTipRole:
			if (column == VALIDITY) {
				QString message;
				if (!c.isValid(*m_db, message))
					return message;
			}
			return QVariant();
		case Qt::UserRole:
			// Tells the delegate the kind of component, from which it decides whether the cell
			// gets a file button.
			return column == OPPOSITE_SIDE ? QVariant(c.m_kind) : QVariant();
		default:
			return QVariant();
	}
}


// Expects a component whose construction is in the database; data() has checked this, and the name
// is read without another test.
QVariant ConstructionTableModel::displayData(const RZ::RoomConstruction& c, int row, int column) const {
	switch (column) {
		case ID:
			return QStringLiteral("%1").arg(row);
		case CONSTRUCTION_TYPE:
			return m_db->constructionById(c.m_constructionTypeId)->name();
		case KIND:
			return kindText(c.m_kind);
		case AREA:
			// The table shows the gross area, while the component stores two parts: 8 opaque and 2
			// window appear as 10.00.
			return fixed(c.m_opaqueArea + c.m_windowArea, 2);
		case ORIENTATION:
			return orientationText(c.m_orientation);
		case INCLINATION:
			return inclinationText(c.m_inclination);
		case WINDOW_TYPE: {
			if (c.m_windowTypeId == 0)
				return m_db->noWindowText();
			const RZ::WindowType* w = m_db->windowById(c.m_windowTypeId);
			return w != nullptr ? w->name() : tr("<unknown window type>");
		}
		case WINDOW_AREA:
			return fixed(c.m_windowArea, 2);
		case SHADING_TYPE: {
			if (c.m_shadingTypeId == 0)
				return m_db->noShadingText();
			const RZ::ShadingType* s = m_db->shadingTypeById(c.m_shadingTypeId);
			return s != nullptr ? s->name() : tr("<unknown shading type>");
		}
		case ABSORPTION:
			return fixed(c.m_absorptionCoefficient, 2);
		case RSE:
			return fixed(c.m_rse, 3);
		case RSI:
			return fixed(c.m_rsi, 3);
		case OPPOSITE_SIDE:
			// A temperature file takes precedence over the fixed temperature, which is stored in
			// Kelvin and shown in Celsius: 293.15 gives 20.00.
			if (c.m_oppositeTemperatureFile.isValid())
				return QString::fromStdString(c.m_oppositeTemperatureFile.str());
			return fixed(c.m_oppositeTemperature - ZERO_CELSIUS, 2);
		default:
			return QVariant();
	}
}


// Hands the delegate raw values, ids rather than names and unrounded numbers, so that opening and
// committing an editor can be matched against the stored value.
QVariant ConstructionTableModel::editData(const RZ::RoomConstruction& c, int column) const {
	switch (column) {
		case CONSTRUCTION_TYPE: return c.m_constructionTypeId;
		case KIND: return c.m_kind;
		case AREA: return c.m_opaqueArea + c.m_windowArea;
		case ORIENTATION: return c.m_orientation;
		case INCLINATION: return c.m_inclination;
		case WINDOW_TYPE: return c.m_windowTypeId;
		case WINDOW_AREA: return c.m_windowArea;
		case SHADING_TYPE: return c.m_shadingTypeId;
		case ABSORPTION: return c.m_absorptionCoefficient;
		case RSE: return c.m_rse;
		case RSI: return c.m_rsi;
		case OPPOSITE_SIDE: return QString(); // the editor starts empty: a temperature or a file name
		default: return QVariant();
	}
}


// Governs right alignment here and the spin box limits in the delegate. Orientation and
// inclination are left out because they are shown as text and edited in combo boxes.
bool ConstructionTableModel::isNumberColumn(int column) {
	switch (column) {
		case AREA:
		case WINDOW_AREA:
		case ABSORPTION:
		case RSE:
		case RSI:
			return true;
		default:
			return false;
	}
}


QString ConstructionTableModel::kindText(int kind) {
	switch (kind) {
		case RZ::RoomConstruction::RCT_Outside: return tr("Outside construction");
		case RZ::RoomConstruction::RCT_Inside: return tr("Inside construction");
		case RZ::RoomConstruction::RCT_FixedTemperature: return tr("Construction to fixed-temperature zone");
		default: return QString();
	}
}


QString ConstructionTableModel::orientationText(double orientation) {
	// Infinity and NaN must leave here: negative infinity would keep the loop below running for
	// ever, and neither has a sector.
	if (!std::isfinite(orientation))
		return shortest(orientation);
	double a = orientation;
	while (a < 0)
		a += 360;
	// eight sectors of 45 deg, North from -22.5 deg; angles of a full turn or more count from 0 again
	const int sector = static_cast<int>(std::floor(std::fmod(a + 22.5, 360.0) / 45.0));
	// The text keeps the angle after the negative correction only: -10 is shown as 350 - North,
	// since 372.5 wraps to 12.5 in sector 0, and 400 stays 400 - North-East. A border belongs to
	// the following sector, so 22.5 is already North-East.
	const QString value = shortest(a);
	switch (sector) {
		case 0: return tr("%L1 - North").arg(value);
		case 1: return tr("%L1 - North-East").arg(value);
		case 2: return tr("%L1 - East").arg(value);
		case 3: return tr("%L1 - South-East").arg(value);
		case 4: return tr("%L1 - South").arg(value);
		case 5: return tr("%L1 - South-West").arg(value);
		case 6: return tr("%L1 - West").arg(value);
		default: return tr("%L1 - North-West").arg(value);
	}
}


QString ConstructionTableModel::inclinationText(double inclination) {
	// Only the exact angles have a name; 45.5 is shown as a plain number.
	if (inclination == 0)
		return tr(" 0 - Horizontal");
	if (inclination == 45)
		return tr("45 - Tilted");
	if (inclination == 90)
		return tr("90 - Vertical");
	return shortest(inclination);
}


bool ConstructionTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
	// inactive cells take no value; behind the last component that leaves the construction cell
	if (role != Qt::EditRole || !isActiveCell(index))
		return false;
	const int row = index.row();
	const int column = index.column();
	try {
		padShadingList();
		// Behind the last component the construction cell alone is active, so the value can only
		// be a construction id.
		if (row >= static_cast<int>(m_room->m_constructions.size()))
			return appendComponent(row, value.toUInt());
		if (!storeValue(m_room->m_constructions[static_cast<size_t>(row)], row, column, value))
			return false;
		// The whole row is reported, because one edit can change other cells too: a new kind
		// switches cells on or off, and a window area may alter the total.
		emit dataChanged(this->index(row, 0), this->index(row, NUM_COLUMNS - 1));
		return true;
	}
	catch (std::exception& ex) {
		Ornex::MessageDialog::critical(nullptr, tr("Invalid input"), QString::fromLocal8Bit(ex.what()));
		return false;
	}
}


bool ConstructionTableModel::appendComponent(int row, unsigned int constructionTypeId) {
	// Choosing no construction in an empty row must not create a component.
	if (constructionTypeId == 0)
		return false;
	// From 50 components on the table grows: the component takes the empty row's place and a new
	// empty row follows, as if a row had been inserted where the component appears.
	const int newComponentCount = row + 1;
	// Example with a minimum of 50 rows and 50 components: row 50 makes 51 components, which need
	// 52 rows where 51 exist, so one is added. A component in row 10 of a short list adds none.
	const int addedRows = std::max(MIN_ROW_COUNT, newComponentCount + 1) - rowCount();
	const bool rowsAdded = addedRows > 0;
	// The announcement has to precede the growth of the vector, since rowCount() is derived from
	// its size.
	if (rowsAdded)
		beginInsertRows(QModelIndex(), row, row + addedRows - 1);
	std::vector<RZ::RoomConstruction>& components = m_room->m_constructions;
	// The chosen row may lie further down: with 3 components and row 10, components 3 to 10 are
	// created, each with its row number as id.
	while (static_cast<int>(components.size()) < newComponentCount) {
		components.emplace_back();
		components.back().m_id = static_cast<unsigned int>(components.size() - 1);
	}
	padShadingList();
	components[static_cast<size_t>(row)].m_constructionTypeId = constructionTypeId;
	if (rowsAdded)
		endInsertRows();
	emit dataChanged(index(row, 0), index(row, NUM_COLUMNS - 1));
	return true;
}


// Writes one edit value into the component and returns true only if something changed. Cases that
// influence the shading call initShading() after storing, as it reads the updated component.
bool ConstructionTableModel::storeValue(RZ::RoomConstruction& c, int row, int column, const QVariant& value) {
	double number = 0;
	switch (column) {
		case CONSTRUCTION_TYPE: {
			const unsigned int id = value.toUInt();
			if (id == c.m_constructionTypeId)
				return false;
			if (c.m_constructionTypeId == 0) {
				// a component that had no construction starts again from the defaults
				c = RZ::RoomConstruction();
				// The assignment above has overwritten the id, so it is set to the row again.
				c.m_id = static_cast<unsigned int>(row);
			}
			c.m_constructionTypeId = id;
			return true;
		}
		case KIND: {
			const int kind = static_cast<int>(value.toUInt());
			if (kind == c.m_kind)
				return false;
			c.m_kind = kind;
			if (kind != RZ::RoomConstruction::RCT_Outside)
				c.m_windowArea = 0;
			initShading(row);
			return true;
		}
		case AREA: {
			if (!toNumber(value, number))
				return false;
			// The entered area is the gross area and the window keeps its size where it fits: with
			// a window of 2, entering 10 leaves 8 opaque. Entering 1.5 shrinks the window to 1.5
			// and the opaque part to 0.
			const double opaque = number - c.m_windowArea;
			if (opaque < 0) {
				c.m_windowArea = number;
				c.m_opaqueArea = 0;
				initShading(row);
				return true;
			}
			return storeChanged(c.m_opaqueArea, opaque);
		}
		case ORIENTATION:
			if (!toNumber(value, number) || !storeChanged(c.m_orientation, number))
				return false;
			initShading(row);
			return true;
		case INCLINATION:
			if (!toNumber(value, number) || !storeChanged(c.m_inclination, number))
				return false;
			initShading(row);
			return true;
		case WINDOW_TYPE: {
			const unsigned int id = value.toUInt();
			if (id == c.m_windowTypeId)
				return false;
			// Has to be determined before the window area is cleared below.
			const bool windowRemoved = id == 0 && c.m_windowArea != 0;
			if (id == 0) {
				// The wall closes over the removed window, so the total stays the same: 8 opaque
				// and 2 window become 10 opaque.
				c.m_opaqueArea += c.m_windowArea;
				c.m_windowArea = 0;
			}
			c.m_windowTypeId = id;
			// Exchanging one window type for another leaves the areas alone, so the shading data
			// is kept.
			if (windowRemoved)
				initShading(row);
			return true;
		}
		case WINDOW_AREA: {
			if (!toNumber(value, number))
				return false;
			// Up to the present total the wall gives way: of 10 in total, a window of 3 leaves 7
			// opaque. A window of 12 exceeds it, so the opaque part becomes 0 and the total grows
			// to 12.
			const double total = c.m_windowArea + c.m_opaqueArea;
			if (number > total) {
				c.m_opaqueArea = 0;
				c.m_windowArea = number;
			}
			else {
				if (number == c.m_windowArea)
					return false;
				c.m_windowArea = number;
				c.m_opaqueArea = total - number;
			}
			initShading(row);
			return true;
		}
		case SHADING_TYPE:
			return storeChanged(c.m_shadingTypeId, value.toUInt());
		case ABSORPTION:
			return toNumber(value, number) && storeChanged(c.m_absorptionCoefficient, number);
		case RSE:
			return toNumber(value, number) && storeChanged(c.m_rse, number);
		case RSI:
			return toNumber(value, number) && storeChanged(c.m_rsi, number);
		case OPPOSITE_SIDE:
			return storeOppositeSide(c, value.toString());
		default:
			return false;
	}
}


bool ConstructionTableModel::storeOppositeSide(RZ::RoomConstruction& c, const QString& text) {
	bool isNumber = false;
	// The text is tried as a number first, so a file whose name reads as a number cannot be
	// entered by that bare name.
	const double celsius = Ornex::Locale().toDouble(text, &isNumber);
	if (isNumber) {
		const double kelvin = celsius + ZERO_CELSIUS;
		// The same temperature still counts as a change while a file is set, because the file
		// would otherwise keep precedence.
		if (kelvin == c.m_oppositeTemperature && !c.m_oppositeTemperatureFile.isValid())
			return false;
		c.m_oppositeTemperature = kelvin;
		c.m_oppositeTemperatureFile = ZUL::Path();
		return true;
	}
	// an empty text (a cancelled file dialog, a cleared cell) keeps the stored value
	if (text.trimmed().isEmpty())
		return false;

	const ZUL::Path path(text.toStdString());
	// A relative path is looked up beside the project file, if the project has one.
	ZUL::Path resolved = path;
	if (!m_room->m_projectFile.isEmpty() && !path.isAbsolute())
		resolved = ZUL::Path(m_room->m_projectFile.toStdString()).parentPath() / path;
	if (!resolved.isFile()) {
		const QString shown = path.isAbsolute() ? text : QString::fromStdString(resolved.str());
		Ornex::MessageDialog::critical(nullptr, tr("Invalid input"),
			tr("The file path '%1' to climate data file is invalid (or the number you have entered has invalid format).").arg(shown));
		return false;
	}
	// The path is stored as entered, not as resolved, so a relative one stays relative to the
	// project.
	c.m_oppositeTemperatureFile = path;
	return true;
}


// Gives each component a shading entry at the same index. The list only grows here; surplus
// entries are left in place.
void ConstructionTableModel::padShadingList() {
	std::vector<RZ::StructuralShading>& shading = m_room->m_shadingControlModel.m_structuralShading;
	if (shading.size() < m_room->m_constructions.size())
		shading.resize(m_room->m_constructions.size());
}


// Sets up the shading entry of a row anew from its component. The row must belong to an existing
// component; the padding then guarantees that the entry exists as well.
void ConstructionTableModel::initShading(int row) {
	padShadingList();
	Q_ASSERT(m_room->m_shadingControlModel.m_structuralShading.size() >= m_room->m_constructions.size());
	m_room->m_shadingControlModel.m_structuralShading[static_cast<size_t>(row)]
		.initShadingDevice(m_room->m_constructions[static_cast<size_t>(row)]);
}
