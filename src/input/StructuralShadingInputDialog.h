/*	Dialog editing the structural shading of one window: window height, overhang and two side fins.  */
#ifndef StructuralShadingInputDialogH
#define StructuralShadingInputDialogH

#include <QDialog>
#include <QHash>
#include <QPair>

#include "StructuralShadingScene.h"

class QGraphicsItemGroup;
class QGroupBox;
class QWidget;

namespace Ornex {
	class ValidatingLineEdit;
}

namespace RZ {
	class StructuralShading;
}

namespace Ui {
	class StructuralShadingInputDialog;
}

/*! Edits one window's RZ::StructuralShading record live, in place (the record belongs to the room):
	OK keeps the edits, Cancel, Escape and the window's close button restore the record as it was
	when the dialog opened. The window's area stays as it is: height and width are edited at that
	area. A device is switched on by its group box and dimensioned by four values. The left pane
	draws the window with the devices switched on and a north arrow; pressing the mouse in a
	dimension's field shows that dimension in the drawing.
*/
class StructuralShadingInputDialog : public QDialog {
	Q_OBJECT
public:
	/*! The record must not be null; it outlives the dialog. */
	StructuralShadingInputDialog(RZ::StructuralShading* shading, QWidget* parent = nullptr);
	~StructuralShadingInputDialog() override;

	/*! The drawing; for the page's tests and screenshots. */
	StructuralShadingScene* scene() const { return m_scene; }
	/*! The north arrow group, the topmost item of the drawing. */
	QGraphicsItemGroup* northArrow() const { return m_northArrow; }

public slots:
	/*! OK: closes only when every field in use holds a valid number; otherwise it tells which entry
		was not taken and stays open, so nothing typed is lost without notice.
	*/
	void accept() override;
	/*! Builds the north arrow for a window of the orientation (degrees) in place of the former one. */
	bool drawNorthSign(double orientation);

protected:
	bool eventFilter(QObject* watched, QEvent* event) override;
	void wheelEvent(QWheelEvent* event) override;
	void resizeEvent(QResizeEvent* event) override;
	/*! The drawing fits into the view from the start, not only after the first resize. */
	void showEvent(QShowEvent* event) override;

private slots:
	void onEditingFinishedSuccessfully();
	void on_groupBoxOverhang_clicked(bool checked);
	void on_groupBoxSideFinA_clicked(bool checked);
	void on_groupBoxSideFinB_clicked(bool checked);
	void on_StructuralShadingInputDialog_rejected();
	void on_splitter_splitterMoved(int pos, int index);

private:
	/*! One dimensioned value of a device: its field and its member of the record. */
	struct DeviceValue {
		Ornex::ValidatingLineEdit*	m_edit;
		double RZ::StructuralShading::*	m_field;
		/*! Shown while the device is switched off. */
		double						m_default;
	};

	/*! A device's check state, its enabled fields and its drawing follow the switch. On switching
		on, the values its fields show are stored: OK must never keep a present device with
		dimensions that the user did not see.
	*/
	void switchDevice(StructuralShadingScene::Part part, bool on);
	/*! The switch of a device in the record. */
	bool& devicePresent(StructuralShadingScene::Part part) const;
	QGroupBox* deviceGroupBox(StructuralShadingScene::Part part) const;
	QWidget* deviceWidget(StructuralShadingScene::Part part) const;
	/*! Sets up the fields: ranges, error texts and the values shown. */
	void setupEdits();
	/*! True when the window has an area to derive its width from. */
	bool hasWindowArea() const;
	/*! Shows the width that the area and the height give (empty without an area). */
	void showWindowWidth(double height);
	/*! Installs the highlighting on the fields and boxes of a device or the window. */
	void watch(QWidget* container, QWidget* box = nullptr);

	Ui::StructuralShadingInputDialog*	m_ui;
	/*! The edited record (borrowed). */
	RZ::StructuralShading*				m_shading;
	/*! The record as it was at opening, restored on Cancel. */
	RZ::StructuralShading*				m_savedShading;
	StructuralShadingScene*				m_scene;
	QGraphicsItemGroup*					m_northArrow = nullptr;
	/*! The four values of each device, in the order of their fields. */
	QList<DeviceValue>					m_deviceValues[StructuralShadingScene::NUM_PARTS];
	/*! The dimension that each dimension field shows in the drawing. */
	QHash<QObject*, QPair<StructuralShadingScene::Part, int> >	m_dimensions;
};

#endif // StructuralShadingInputDialogH
