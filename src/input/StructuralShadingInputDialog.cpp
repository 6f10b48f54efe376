/*
 * Couples a form, a drawing and a shading record through two tables. m_deviceValues ties each
 * device field to a member of the record and a default, m_dimensions ties a field to the dimension
 * it highlights; both are filled in the constructor before anything loops over them. A
 * successfully finished entry goes straight to the record, with width and height of the window
 * derived from each other. Accepting therefore only checks the fields, while rejecting copies the
 * saved record back. The remaining event handlers just scale the view.
 */
#include "StructuralShadingInputDialog.h"
#include "ui_StructuralShadingInputDialog.h"

#include <QGraphicsItemGroup>
#include <QGraphicsPolygonItem>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <cmath>

#include "Ornex_MessageDialog.h"
#include "Ornex_ValidatingLineEdit.h"

#include "RZ_StructuralShading.h"

#include "NorthArrowGeometry.h"

namespace {

/*! Shown while no window height has been set; the engine calculates with it then as well. */
const double UNSET_WINDOW_HEIGHT = 1.5;
/*! Zoom factor of one wheel step. */
const double WHEEL_ZOOM = 1.05;

/*! The label beside a field ("lineEditFinAWidth" -> "labelFinAWidth"). */
QLabel* labelOf(const Ornex::ValidatingLineEdit* edit) {
	// Cuts the 8 characters of "lineEdit" and looks for the rest below the field's own parent. The
	// result is null when the form has no label of that name there.
	const QString name = QStringLiteral("label") + edit->objectName().mid(int(qstrlen("lineEdit")));
	return edit->parentWidget()->findChild<QLabel*>(name);
}

} // namespace

StructuralShadingInputDialog::StructuralShadingInputDialog(RZ::StructuralShading* shading, QWidget* parent) :
	QDialog(parent),
	m_ui(new Ui::StructuralShadingInputDialog),
	m_shading(shading),
	m_savedShading(new RZ::StructuralShading(*shading)),
	m_scene(new StructuralShadingScene(this))
{
	m_ui->setupUi(this);

	using Part = StructuralShadingScene::Part;
	// The order is depth, length or height, distance, offset. setupEdits() picks range and error
	// text by this position, and the drawing's dimension number is the position plus 1: the
	// overhang distance at index 2 is dimension 3.
	m_deviceValues[Part::Overhang] = {
		{ m_ui->lineEditOverhangWidth, &RZ::StructuralShading::m_overhangWidth, 1 },
		{ m_ui->lineEditOverhangLength, &RZ::StructuralShading::m_overhangLength, 4 },
		{ m_ui->lineEditOverhangDistance, &RZ::StructuralShading::m_overhangDistance, 1 },
		{ m_ui->lineEditOverhangOffset, &RZ::StructuralShading::m_overhangOffset, 0 } };
	m_deviceValues[Part::FinA] = {
		{ m_ui->lineEditFinAWidth, &RZ::StructuralShading::m_finAWidth, 1 },
		{ m_ui->lineEditFinAHeight, &RZ::StructuralShading::m_finAHeight, 4 },
		{ m_ui->lineEditFinADistance, &RZ::StructuralShading::m_finADistance, 1 },
		{ m_ui->lineEditFinAOffset, &RZ::StructuralShading::m_finAOffset, 0 } };
	m_deviceValues[Part::FinB] = {
		{ m_ui->lineEditFinBWidth, &RZ::StructuralShading::m_finBWidth, 1 },
		{ m_ui->lineEditFinBHeight, &RZ::StructuralShading::m_finBHeight, 4 },
		{ m_ui->lineEditFinBDistance, &RZ::StructuralShading::m_finBDistance, 1 },
		{ m_ui->lineEditFinBOffset, &RZ::StructuralShading::m_finBOffset, 0 } };

	// the drawing: devices as switched in the record, the north arrow over all
	for (Part part : { Part::Overhang, Part::FinA, Part::FinB }) {
		const bool on = devicePresent(part);
		// setChecked() does not emit clicked(), so switchDevice() stays out of it and the record
		// is not touched while the dialog opens.
		deviceGroupBox(part)->setChecked(on);
		deviceWidget(part)->setEnabled(on);
		m_scene->setDeviceVisible(part, on);
	}
	drawNorthSign(m_shading->m_orientation);
	m_ui->graphicsView->setRenderHint(QPainter::Antialiasing);
	m_ui->graphicsView->setScene(m_scene);
	m_ui->graphicsView->show();

	QPalette palette = m_ui->groupBoxWindow->palette();
	palette.setColor(QPalette::Window, QColor(50, 220, 220, 255));
	m_ui->groupBoxWindow->setPalette(palette);

	m_dimensions.insert(m_ui->lineEditWindowWidth, qMakePair(Part::Window, 1));
	m_dimensions.insert(m_ui->lineEditWindowHeight, qMakePair(Part::Window, 2));
	for (Part part : { Part::Overhang, Part::FinA, Part::FinB }) {
		for (int i = 0; i < m_deviceValues[part].size(); ++i)
			m_dimensions.insert(m_deviceValues[part][i].m_edit, qMakePair(part, i + 1));
	}
	watch(m_ui->widgetGroupSideFinA, m_ui->groupBoxSideFinA);
	watch(m_ui->widgetGroupSideFinB, m_ui->groupBoxSideFinB);
	watch(m_ui->widgetGroupOverhang, m_ui->groupBoxOverhang);
	watch(m_ui->groupBoxWindow);

	setupEdits();

	connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &StructuralShadingInputDialog::accept);
	connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &StructuralShadingInputDialog::reject);
}


StructuralShadingInputDialog::~StructuralShadingInputDialog() {
	delete m_ui;
	delete m_savedShading;
}


// Runs its setValue() calls before the connections at its end, so showing a value does not store
// it. An unset height thus appears as 1.5 while the record keeps its own number until the user
// edits height or width.
void StructuralShadingInputDialog::setupEdits() {
	const double height = m_shading->m_windowHeight > 0 ? m_shading->m_windowHeight : UNSET_WINDOW_HEIGHT;
	// the error texts are the program's technical texts and stay untranslated
	m_ui->lineEditWindowHeight->setup(0, 100, QStringLiteral("Height of Window in [m]"), false, true);
	m_ui->lineEditWindowHeight->setValue(height);
	m_ui->lineEditWindowWidth->setup(0, 100, QStringLiteral("Width of Window in [m]"), false, true);
	// without an area there is no width to derive or enter
	m_ui->lineEditWindowWidth->setReadOnly(!hasWindowArea());
	showWindowWidth(height);
	m_ui->lineEditWindowArea->setup(0, 100, QStringLiteral("Area of Window in [m2]"), false, true);
	m_ui->lineEditWindowArea->setValue(m_shading->m_windowArea);
	m_ui->lineEditWindowArea->setReadOnly(true);

	// The rows are picked by the value of the part and must follow the order of the enumeration;
	// the loop starts at Overhang and skips the empty row.
	const char* const errorTexts[StructuralShadingScene::NUM_PARTS][4] = {
		{ nullptr, nullptr, nullptr, nullptr },
		{ "Depth of Overhang  in [m]", "Length of Overhang  in [m]",
		  "Distance between Overhang  to Window in [m]", "Offset between Overhang  and Window in [m]" },
		{ "Depth of left Fin in [m]", "Height of left Fin in [m]",
		  "Distance between left Fin to Window in [m]", "Offset between left Fin and Window in [m]" },
		{ "Depth of right Fin in [m]", "Height of right Fin in [m]",
		  "Distance between right Fin to Window in [m]", "Offset between right Fin and Window in [m]" } };
	for (int p = StructuralShadingScene::Overhang; p < StructuralShadingScene::NUM_PARTS; ++p) {
		const StructuralShadingScene::Part part = static_cast<StructuralShadingScene::Part>(p);
		const bool on = devicePresent(part);
		for (int i = 0; i < m_deviceValues[part].size(); ++i) {
			const DeviceValue& v = m_deviceValues[part][i];
			const QString errorText = QString::fromLatin1(errorTexts[part][i]);
			switch (i) {
				case 0: case 1:	v.m_edit->setup(0, 100, errorText, false, true); break;	// depth, length or height
				case 2:			v.m_edit->setup(0, 100, errorText, true, true); break;	// distance
				default:		v.m_edit->setup(-100, 100, errorText, true, true); break;	// offset
			}
			// A device that is off shows its defaults, such as 4 for the length, whatever the
			// record holds. They reach the record only when the device is switched on.
			v.m_edit->setValue(on ? m_shading->*v.m_field : v.m_default);
		}
	}

	for (Ornex::ValidatingLineEdit* edit : findChildren<Ornex::ValidatingLineEdit*>()) {
		if (edit != m_ui->lineEditWindowArea)
			connect(edit, &Ornex::ValidatingLineEdit::editingFinishedSuccessfully,
				this, &StructuralShadingInputDialog::onEditingFinishedSuccessfully);
	}
}


// The comparison already turns down NaN, which compares false; isfinite() adds infinity. Width and
// height are derived by division only after this check.
bool StructuralShadingInputDialog::hasWindowArea() const {
	return m_shading->m_windowArea > 0 && std::isfinite(m_shading->m_windowArea);
}


void StructuralShadingInputDialog::showWindowWidth(double height) {
	// Keeps the derived width from coming back through the slot as an entry, which would compute
	// the height anew. An area of 3 and a height of 1.5 show a width of 2.
	const QSignalBlocker blocker(m_ui->lineEditWindowWidth);
	if (hasWindowArea())
		m_ui->lineEditWindowWidth->setValue(m_shading->m_windowArea / height);
	else
		m_ui->lineEditWindowWidth->clear();
}


// A mouse press goes to the field under the cursor, so each field needs the filter itself.
// Container and box get it too, so that a press beside the fields clears the highlight.
void StructuralShadingInputDialog::watch(QWidget* container, QWidget* box) {
	for (QLineEdit* edit : container->findChildren<QLineEdit*>())
		edit->installEventFilter(this);
	container->installEventFilter(this);
	if (box != nullptr)
		box->installEventFilter(this);
}


bool StructuralShadingInputDialog::drawNorthSign(double orientation) {
	// Null on the first call. Deleting the group also deletes both polygons and takes them out of
	// the scene, which owns the items added to it.
	delete m_northArrow;
	const NorthArrowPolygons polygons = northArrowPolygons(orientation);
	QPen pen(QBrush(Qt::black, Qt::SolidPattern), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
	QGraphicsPolygonItem* outline = new QGraphicsPolygonItem(polygons.m_outline);
	outline->setPen(pen);
	outline->setBrush(Qt::NoBrush);
	QGraphicsPolygonItem* half = new QGraphicsPolygonItem(polygons.m_filledHalf);
	half->setBrush(QBrush(Qt::black, Qt::SolidPattern));
	m_northArrow = new QGraphicsItemGroup;
	m_northArrow->addToGroup(outline);
	m_northArrow->addToGroup(half);
	m_scene->addItem(m_northArrow);
	return true;
}


void StructuralShadingInputDialog::accept() {
	using Part = StructuralShadingScene::Part;
	// the fields whose entries the record takes: the window's, and those of the devices switched on
	QList<Ornex::ValidatingLineEdit*> fields = { m_ui->lineEditWindowHeight };
	// Without an area the width is empty and read-only, so checking it would make OK impossible.
	if (hasWindowArea())
		fields << m_ui->lineEditWindowWidth;
	// Devices switched off are left out: a bad entry left in their disabled fields must not block
	// OK.
	for (Part part : { Part::Overhang, Part::FinA, Part::FinB }) {
		if (devicePresent(part)) {
			for (const DeviceValue& v : m_deviceValues[part])
				fields << v.m_edit;
		}
	}
	QStringList refused;
	Ornex::ValidatingLineEdit* first = nullptr;
	for (Ornex::ValidatingLineEdit* edit : fields) {
		if (edit->isValid())
			continue;
		if (first == nullptr)
			first = edit;
		// A device field sits in its group widget, which sits in the group box, hence two parents
		// up. With another nesting in the form the cast gives null and the title stays empty.
		const QGroupBox* box = edit == m_ui->lineEditWindowHeight || edit == m_ui->lineEditWindowWidth
			? m_ui->groupBoxWindow : qobject_cast<QGroupBox*>(edit->parentWidget()->parentWidget());
		const QLabel* label = labelOf(edit);
		// The list is HTML, so the typed text is escaped. All three texts go into one arg() call,
		// which leaves a typed "%1" as it is.
		refused << QStringLiteral("<li>%1, %2: \"%3\"</li>").arg(box != nullptr ? box->title() : QString(),
			label != nullptr ? label->text() : edit->objectName(), edit->text().toHtmlEscaped());
	}
	if (first != nullptr) {
		Ornex::MessageDialog::warning(this, tr("Invalid entry"),
			tr("These entries are no valid values and were not taken:") + QStringLiteral("<ul>")
			+ refused.join(QString()) + QStringLiteral("</ul>")
			+ tr("Correct them, or press Cancel to discard all changes of this window."));
		first->setFocus();
		first->selectAll();
		return;
	}
	// Nothing is stored here; the record already took each value when its entry was finished.
	QDialog::accept();
}


void StructuralShadingInputDialog::onEditingFinishedSuccessfully() {
	Ornex::ValidatingLineEdit* edit = qobject_cast<Ornex::ValidatingLineEdit*>(sender());
	if (edit == nullptr || !edit->isValid())
		return;
	if (edit == m_ui->lineEditWindowHeight) {
		showWindowWidth(edit->value());
		m_shading->m_windowHeight = edit->value();
		return;
	}
	if (edit == m_ui->lineEditWindowWidth) {
		if (!hasWindowArea())
			return;
		// The area stays fixed, so a new width sets the height: area 3 and width 1.2 give 2.5. The
		// blocker keeps the height field from deriving the width in turn.
		const double height = m_shading->m_windowArea / edit->value();
		{
			const QSignalBlocker blocker(m_ui->lineEditWindowHeight);
			m_ui->lineEditWindowHeight->setValue(height);
		}
		m_shading->m_windowHeight = height;
		return;
	}
	for (const QList<DeviceValue>& values : m_deviceValues) {
		for (const DeviceValue& v : values) {
			if (v.m_edit == edit) {
				m_shading->*v.m_field = edit->value();
				return;
			}
		}
	}
}


void StructuralShadingInputDialog::on_groupBoxOverhang_clicked(bool checked) {
	switchDevice(StructuralShadingScene::Overhang, checked);
}


void StructuralShadingInputDialog::on_groupBoxSideFinA_clicked(bool checked) {
	switchDevice(StructuralShadingScene::FinA, checked);
}


void StructuralShadingInputDialog::on_groupBoxSideFinB_clicked(bool checked) {
	switchDevice(StructuralShadingScene::FinB, checked);
}


// Switching off clears only the flag; the dimensions stay in the record. Switching on stores the
// fields that are valid and skips the others, which accept() then reports because the device
// counts as in use.
void StructuralShadingInputDialog::switchDevice(StructuralShadingScene::Part part, bool on) {
	deviceWidget(part)->setEnabled(on);
	devicePresent(part) = on;
	m_scene->setDeviceVisible(part, on);
	if (!on)
		return;
	for (const DeviceValue& v : m_deviceValues[part]) {
		if (v.m_edit->isValid())
			m_shading->*v.m_field = v.m_edit->value();
	}
}


// Returns a reference into the record, so callers can read or assign the switch. Any part other
// than a fin ends at the overhang, the window too, so pass devices only.
bool& StructuralShadingInputDialog::devicePresent(StructuralShadingScene::Part part) const {
	switch (part) {
		case StructuralShadingScene::FinA:	return m_shading->m_hasFinA;
		case StructuralShadingScene::FinB:	return m_shading->m_hasFinB;
		default:							return m_shading->m_hasOverhang;
	}
}


QGroupBox* StructuralShadingInputDialog::deviceGroupBox(StructuralShadingScene::Part part) const {
	switch (part) {
		case StructuralShadingScene::FinA:	return m_ui->groupBoxSideFinA;
		case StructuralShadingScene::FinB:	return m_ui->groupBoxSideFinB;
		default:							return m_ui->groupBoxOverhang;
	}
}


QWidget* StructuralShadingInputDialog::deviceWidget(StructuralShadingScene::Part part) const {
	switch (part) {
		case StructuralShadingScene::FinA:	return m_ui->widgetGroupSideFinA;
		case StructuralShadingScene::FinB:	return m_ui->widgetGroupSideFinB;
		default:							return m_ui->widgetGroupOverhang;
	}
}


// Connected by name to the dialog's own rejected() signal, which reject() emits. The whole record
// is copied back before exec() returns, so the caller already sees the old values.
void StructuralShadingInputDialog::on_StructuralShadingInputDialog_rejected() {
	*m_shading = *m_savedShading;
	close();
}


bool StructuralShadingInputDialog::eventFilter(QObject* watched, QEvent* event) {
	if (event->type() == QEvent::MouseButtonPress) {
		const auto dimension = m_dimensions.constFind(watched);
		if (dimension != m_dimensions.constEnd())
			m_scene->highlightDimension(dimension->first, dimension->second);
		else
			m_scene->clearHighlight();
	}
	// Lets the press go on to the field, which still needs it for focus and cursor.
	return false;
}


void StructuralShadingInputDialog::wheelEvent(QWheelEvent* event) {
	// Only the direction counts, not the size of the turn. The factors are reciprocal, so one step
	// in and one out restore the scale.
	const double factor = event->angleDelta().y() > 0 ? WHEEL_ZOOM : 1 / WHEEL_ZOOM;
	m_ui->graphicsView->scale(factor, factor);
}


void StructuralShadingInputDialog::resizeEvent(QResizeEvent* event) {
	// Before the dialog is shown the view has no final size; showEvent() does the first fit. Each
	// fit replaces the scale and so drops the wheel zoom.
	if (m_ui->graphicsView->isVisible())
		m_ui->graphicsView->fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
	QDialog::resizeEvent(event);
}


void StructuralShadingInputDialog::showEvent(QShowEvent* event) {
	QDialog::showEvent(event);
	m_ui->graphicsView->fitInView(m_scene->sceneRect(), Qt::KeepAspectRatio);
}


void StructuralShadingInputDialog::on_splitter_splitterMoved(int /*pos*/, int /*index*/) {
	// Fits the bounds of the items instead of the scene rectangle, so the framing can differ from
	// the one after a resize.
	m_ui->graphicsView->fitInView(m_scene->itemsBoundingRect(), Qt::KeepAspectRatio);
}
