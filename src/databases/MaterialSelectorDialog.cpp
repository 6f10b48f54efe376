/*
 * Lets the user pick one material from a list filled once, in the constructor, with snapshots of
 * the database's materials; the database itself is only read. The list's signals carry the choice
 * into selectedId, and a double click also accepts the dialog. Cancel leaves selectedId as last
 * reported, so a caller has to check the result of exec() before using it.
 */
#include "MaterialSelectorDialog.h"
#include "ui_MaterialSelectorDialog.h"

#include <cmath>
#include <vector>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "Ornex_MaterialDatabaseSelectionWidget.h"

#include "RZ_Constants.h"
#include "RZ_Database.h"

#include "MaterialTransfer.h"

MaterialSelectorDialog::MaterialSelectorDialog(RZ::Database* db, QWidget* parent) :
	QDialog(parent),
	selectedId(-1),
	m_ui(new Ui::MaterialSelectorDialog),
	m_materialList(nullptr),
	m_db(db)
{
	m_ui->setupUi(this);

	// Half the screen (where no screen holds the point (0,0), the primary screen's), but not
	// smaller than the form was designed for, as far as the screen allows.
	QScreen* screen = QGuiApplication::screenAt(QPoint(0, 0));
	if (screen == nullptr)
		screen = QGuiApplication::primaryScreen();
	if (screen != nullptr) {
		const QSize half(static_cast<int>(std::lround(screen->size().width() / 2.0)),
						 static_cast<int>(std::lround(screen->size().height() / 2.0)));
		// On a 1920 x 1080 screen half is 960 x 540; a form of 1000 x 500 makes it 1000 x 540, and
		// the available area caps the result.
		resize(half.expandedTo(size()).boundedTo(screen->availableSize()));
	}

	m_materialList = new Ornex::MaterialDatabaseSelectionWidget(MaterialTransfer::listParameters(),
		QString::fromLatin1(RZ::INSTITUTION), QString::fromLatin1(RZ::PROGRAM_VERSION_NAME),
		QStringLiteral("MaterialSelection"), this);
	m_ui->verticalLayout->removeWidget(m_ui->widgetMaterialSelector);
	// The form's widget only holds the place for the list; nulling the pointer keeps m_ui from
	// referring to a deleted object.
	delete m_ui->widgetMaterialSelector;
	m_ui->widgetMaterialSelector = nullptr;
	m_ui->verticalLayout->insertWidget(0, m_materialList);

	std::vector<Ornex::MaterialBase*> materials;
	for (const auto& it : m_db->materials())
		materials.push_back(new MaterialTransfer(static_cast<int>(it.first), it.second));
	m_materialList->setMaterials(materials);

	// Connected after the fill, so a selection the list makes while filling leaves selectedId at
	// -1.
	connect(m_materialList, &Ornex::MaterialDatabaseSelectionWidget::materialSelected,
			this, &MaterialSelectorDialog::setSelectedMaterial);
	connect(m_materialList, &Ornex::MaterialDatabaseSelectionWidget::doubleClickMaterials,
			this, &MaterialSelectorDialog::onMaterialDoubleClick);
}


MaterialSelectorDialog::~MaterialSelectorDialog() {
	delete m_ui;
}


void MaterialSelectorDialog::selectMaterial(int id) {
	// selectedId isn't set here; it changes only when the list reports a selection.
	m_materialList->selectMaterial(id);
}


void MaterialSelectorDialog::changeEvent(QEvent* event) {
	QDialog::changeEvent(event);
	if (event->type() == QEvent::LanguageChange)
		setWindowTitle(tr("Select Material"));
}


void MaterialSelectorDialog::setSelectedMaterial(int id) {
	selectedId = id;
}


void MaterialSelectorDialog::onMaterialDoubleClick(int id) {
	selectedId = id;
	accept();
}


void MaterialSelectorDialog::on_buttonBox_clicked(QAbstractButton*) {
	// OK and Cancel act through accepted() and rejected()
}
