/*
 * Keeps three things in step: the materials in the database, their snapshots in the list and the
 * material open in the editor. A selection in the list runs through setSelectedMaterial to the
 * editor; an edit comes back through materialChanged, which renews the list's snapshot. Add and
 * copy create the material in the database first and then offer it to the list, while removal goes
 * the other way: editor, list, database. m_currentMaterialId carries the selection between the
 * slots, and the editor has to let go of a material before the database destroys it.
 */
#include "MaterialDBWidget.h"

#include <vector>

#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "Ornex_MaterialDatabaseSelectionWidget.h"

#include "RZ_Constants.h"
#include "RZ_Database.h"

#include "DatabaseItemRemoval.h"
#include "MaterialEditWidget.h"
#include "MaterialTransfer.h"
#include "SetupToolButton.h"

MaterialDBWidget::MaterialDBWidget(QWidget* parent, RZ::Database* db) :
	QWidget(parent),
	m_db(db),
	m_currentMaterialId(-1)
{
	m_toolButtonAdd = new QToolButton(this);
	setupToolButton(m_toolButtonAdd, QStringLiteral(":/gfx/plus_32x32.png"), tr("Adds a new material."));
	m_toolButtonRemove = new QToolButton(this);
	setupToolButton(m_toolButtonRemove, QStringLiteral(":/gfx/minus_32x32.png"), tr("Removes the currently selected material."));
	m_toolButtonCopy = new QToolButton(this);
	setupToolButton(m_toolButtonCopy, QStringLiteral(":/gfx/editcopy_32x32.png"), tr("Copy the currently selected material."));

	m_editor = new MaterialEditWidget(this, db);
	m_materialList = new Ornex::MaterialDatabaseSelectionWidget(MaterialTransfer::listParameters(),
		QString::fromLatin1(RZ::INSTITUTION), QString::fromLatin1(RZ::PROGRAM_VERSION_NAME),
		QStringLiteral("MaterialDatabase"), this);
	// Needs the editor, the list and the remove button to exist already. The connections follow
	// further down, so a selection the list reports during this first fill reaches no slot.
	reload();

	QHBoxLayout* buttonLayout = new QHBoxLayout;
	buttonLayout->addWidget(m_toolButtonAdd);
	buttonLayout->addWidget(m_toolButtonCopy);
	buttonLayout->addWidget(m_toolButtonRemove);
	buttonLayout->addStretch(1);
	QVBoxLayout* listLayout = new QVBoxLayout;
	listLayout->setContentsMargins(0, 0, 0, 0);
	listLayout->addWidget(m_materialList);
	listLayout->addLayout(buttonLayout);
	QGroupBox* groupBox = new QGroupBox(tr("Materials"), this);
	groupBox->setLayout(listLayout);
	QHBoxLayout* layout = new QHBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(groupBox);
	layout->addWidget(m_editor);

	connect(m_materialList, &Ornex::MaterialDatabaseSelectionWidget::materialSelected,
			this, &MaterialDBWidget::setSelectedMaterial);
	connect(m_editor, &MaterialEditWidget::materialChanged, this, &MaterialDBWidget::materialChanged);
	connect(m_toolButtonAdd, &QToolButton::clicked, this, &MaterialDBWidget::onToolButtonAddClicked);
	connect(m_toolButtonRemove, &QToolButton::clicked, this, &MaterialDBWidget::onToolButtonRemoveClicked);
	connect(m_toolButtonCopy, &QToolButton::clicked, this, &MaterialDBWidget::onToolButtonCopyClicked);

	m_toolButtonRemove->setEnabled(false);
	m_toolButtonCopy->setEnabled(false);
}


void MaterialDBWidget::reload() {
	// The editor may point into the replaced materials: it lets go before the list reports anything.
	m_editor->updateInput(-1);
	m_currentMaterialId = -1;
	m_toolButtonRemove->setEnabled(false);
	std::vector<Ornex::MaterialBase*> materials;
	for (const auto& it : m_db->materials())
		materials.push_back(new MaterialTransfer(static_cast<int>(it.first), it.second));
	m_materialList->setMaterials(materials);
}


void MaterialDBWidget::setSelectedMaterial(int index) {
	// -1 is caught before the cast, which would turn it into the id 4294967295. An id the database
	// lacks is handled like no selection.
	const RZ::Material* material = index == -1 ? nullptr : m_db->materialById(static_cast<unsigned int>(index));
	if (material == nullptr) {
		m_currentMaterialId = -1;
		m_toolButtonRemove->setEnabled(false);
		m_editor->updateInput(-1);
		return;
	}
	m_currentMaterialId = index;
	m_toolButtonCopy->setEnabled(true);
	// Built-in materials can be copied but not removed.
	m_toolButtonRemove->setEnabled(!material->m_builtIn);
	m_editor->updateInput(index);
}


void MaterialDBWidget::materialChanged(int id) {
	const RZ::Material* material = m_db->materialById(static_cast<unsigned int>(id));
	if (material == nullptr)
		return;
	m_currentMaterialId = id;
	// The list holds a copy of the material's values, so an edit becomes visible there only
	// through a new snapshot under the same id.
	m_materialList->changeMaterial(new MaterialTransfer(id, *material));
}


bool MaterialDBWidget::listNewMaterial(unsigned int id) {
	if (!m_materialList->addMaterial(new MaterialTransfer(static_cast<int>(id), *m_db->materialById(id)))) {
		// Takes the new material out of the database again; the modified flag is set only after
		// the list accepted it.
		m_db->deleteMaterial(id);
		return false;
	}
	m_db->setModified(true);
	return true;
}


void MaterialDBWidget::onToolButtonAddClicked() {
	RZ::Material material;
	material.setNameString(QStringLiteral("en:<new material>"));
	const unsigned int id = m_db->addMaterial(material, 0);
	if (!listNewMaterial(id))
		return;
	// Cleared before the selection, because a name filter left by the user could hide the new
	// material.
	m_materialList->setMaterialNameFilter(QString());
	m_materialList->selectMaterial(static_cast<int>(id));
}


void MaterialDBWidget::onToolButtonCopyClicked() {
	if (m_currentMaterialId == -1)
		return;
	const RZ::Material* original = m_db->materialById(static_cast<unsigned int>(m_currentMaterialId));
	if (original == nullptr)
		return;
	// Copied by value first, so that addMaterial doesn't read its source from the container it is
	// changing.
	const RZ::Material copy = *original;
	const unsigned int id = m_db->addMaterial(copy, 0);
	if (listNewMaterial(id))
		m_materialList->selectMaterial(static_cast<int>(id));
}


void MaterialDBWidget::onToolButtonRemoveClicked() {
	if (m_currentMaterialId < 0)
		return;
	// Kept in a local variable: setSelectedMaterial(-1) resets m_currentMaterialId, and the list
	// may set it to a neighbour's id before deleteMaterial runs.
	const unsigned int id = static_cast<unsigned int>(m_currentMaterialId);
	const RZ::Material* material = m_db->materialById(id);
	if (material == nullptr || material->m_builtIn)
		return;
	if (!DatabaseItemRemoval::confirm(this, material->name(), DatabaseItemRemoval::constructionTypesUsingMaterial(*m_db, id)))
		return;
	// the editor lets go of the material first; the list then selects a neighbour, if any
	setSelectedMaterial(-1);
	m_materialList->removeMaterial(static_cast<int>(id));
	m_db->deleteMaterial(id);
	m_db->setModified(true);
}
