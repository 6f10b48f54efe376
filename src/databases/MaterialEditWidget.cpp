/*
 * Fills a form from one database material and writes the user's changes back through m_current, a
 * pointer into the database. updateInput sets that pointer last, and the slots store nothing while
 * it is null, so filling the form isn't mistaken for an edit. The on_ slots are connected by name
 * in setupUi; they pass on to nameEdited or numberEdited or handle the category themselves, and a
 * stored change ends in markChanged. Whoever deletes or replaces the material has to call
 * updateInput(-1) first.
 */
#include "MaterialEditWidget.h"
#include "ui_MaterialEditWidget.h"

#include <algorithm>

#include "RZ_Database.h"
#include "RZ_MaterialCategory.h"

#include "DBEditorSupport.h"

namespace {

const int CATEGORY_COUNT = 13;
/*! The latent heat is shown in kJ/kg and stored in J/kg. */
const double J_PER_KJ = 1000;

// The L in %L1 formats with the default locale: 0.035 with 4 decimals becomes 0.0350 in English
// and 0,0350 in German.
QString number(double value, int decimals) {
	return QStringLiteral("%L1").arg(value, 0, 'f', decimals);
}

} // namespace


MaterialEditWidget::MaterialEditWidget(QWidget* parent, RZ::Database* db) :
	QWidget(parent),
	m_ui(new Ui::MaterialEditWidget),
	m_db(db),
	m_current(nullptr)
{
	m_ui->setupUi(this);
	m_ui->verticalLayout->setContentsMargins(0, 0, 0, 0);
	DBEditorSupport::showFlagPictures(m_ui->labelNameEn, m_ui->labelNameDe);

	m_ui->lineEditCet->setup(1, 10000, tr("Specific heat capacity must be a value between 1 and 10000 J/kgK."), true, true);
	m_ui->lineEditRho->setup(1.00000001, 100000, tr("Mass density must be a value > 1 and < 100000 kg/m3."), true, true);
	m_ui->lineEditLambda->setup(1e-6, 1000, tr("Thermal conductivity must be a value > 1e-6 and < 1000 W/mK."), true, true);
	m_ui->lineEditPCMEnthalpy->setup(0, 350, tr("Latent heat of PCM must be a value >= 0 and < 350 kJ/kg."), true, true);
	m_ui->lineEditPCMTlow->setup(0, 100, tr("Melting point of PCM must be a value >= 0 and < 100 degree C."), true, true);

	{
		// The first addItem makes entry 0 current and would emit currentIndexChanged; the braces
		// end the blocking before updateInput.
		const QSignalBlocker blocker(m_ui->comboBoxCategories);
		for (unsigned int c = 1; c <= CATEGORY_COUNT; ++c)
			m_ui->comboBoxCategories->addItem(RZ::MaterialCategory(c).toString());
	}
	updateInput(-1);
	// 320 pixels, unless the labels need more in the user's font
	setFixedWidth(std::max(320, minimumSizeHint().width()));
}


MaterialEditWidget::~MaterialEditWidget() {
	delete m_ui;
}


void MaterialEditWidget::updateInput(int id) {
	// Null during the fill, because setCurrentIndex below can emit currentIndexChanged, and its
	// slot would otherwise write into the material shown before.
	m_current = nullptr;
	QList<QLineEdit*> lineEdits = { m_ui->lineEditNameEn, m_ui->lineEditNameDe };
	const QList<Ornex::ValidatingLineEdit*> numberFields = { m_ui->lineEditRho, m_ui->lineEditCet,
		m_ui->lineEditLambda, m_ui->lineEditPCMEnthalpy, m_ui->lineEditPCMTlow };
	for (Ornex::ValidatingLineEdit* field : numberFields)
		lineEdits.append(field);

	if (id == -1) {
		for (QLineEdit* edit : lineEdits) {
			edit->clear();
			edit->setReadOnly(true);
		}
		m_ui->comboBoxCategories->setCurrentIndex(-1);
		m_ui->comboBoxCategories->setEnabled(false);
		return;
	}
	RZ::Material* material = m_db->materialById(static_cast<unsigned int>(id));
	if (material == nullptr)
		return;

	m_ui->lineEditNameEn->setText(material->name(QStringLiteral("en")));
	m_ui->lineEditNameDe->setText(material->name(QStringLiteral("de")));
	m_ui->lineEditNameEn->setCursorPosition(0);
	m_ui->lineEditNameDe->setCursorPosition(0);
	// Category k is entry k - 1, so 5 is entry 4. Category 0 is shown as the last entry, 13 - 1 =
	// 12, without being changed in the material, since m_current is still null.
	m_ui->comboBoxCategories->setCurrentIndex(material->m_category == 0 ? CATEGORY_COUNT - 1 : int(material->m_category) - 1);
	m_ui->lineEditRho->setText(number(material->m_rho, 1));
	m_ui->lineEditCet->setText(number(material->m_cet, 1));
	m_ui->lineEditLambda->setText(number(material->m_lambda, 4));
	m_ui->lineEditPCMEnthalpy->setText(number(material->m_pcmLatentHeat / J_PER_KJ, 2));
	m_ui->lineEditPCMTlow->setText(number(material->m_pcmMeltingPoint, 1));

	const bool builtIn = material->m_builtIn;
	for (QLineEdit* edit : lineEdits)
		edit->setReadOnly(builtIn);
	m_ui->comboBoxCategories->setEnabled(!builtIn);

	// every field gets its colour anew, so no field keeps the built-in colour of the material before
	const QPalette palette = builtIn ? DBEditorSupport::builtInFieldPalette() : QPalette();
	for (QLineEdit* edit : lineEdits)
		edit->setPalette(palette);
	m_ui->comboBoxCategories->setPalette(palette);

	m_current = material;
}


void MaterialEditWidget::markChanged() {
	// Callers have checked m_current for null. They store the value before this call, so a
	// receiver of the signal that reads the material gets the new one.
	m_db->setModified(true);
	emit materialChanged(static_cast<int>(m_current->m_id));
}


void MaterialEditWidget::nameEdited(const QString& langId, const QString& text) {
	if (m_current != nullptr && DBEditorSupport::changeName(*m_current, langId, text))
		markChanged();
}


void MaterialEditWidget::on_lineEditNameEn_editingFinished() {
	nameEdited(QStringLiteral("en"), m_ui->lineEditNameEn->text());
}


void MaterialEditWidget::on_lineEditNameDe_editingFinished() {
	nameEdited(QStringLiteral("de"), m_ui->lineEditNameDe->text());
}


void MaterialEditWidget::on_comboBoxCategories_currentIndexChanged(int index) {
	// Index -1 comes from clearing the box. A material of category 0 keeps it until another entry
	// is picked: entry 4 then stores 5.
	if (m_current == nullptr || index < 0 || m_current->m_category == static_cast<unsigned int>(index + 1))
		return;
	m_current->m_category = RZ::MaterialCategory(static_cast<unsigned int>(index + 1)).m_category;
	markChanged();
}


void MaterialEditWidget::numberEdited(Ornex::ValidatingLineEdit* field, double RZ::Material::* member, double factor, int decimals) {
	// A field the user only passed through still shows the rounded value: storing it would round
	// the material's value, so only typed text counts.
	double value = 0;
	// A conductivity of 0.03512 is shown as 0.0351; passing through the field without typing keeps
	// 0.03512.
	if (m_current == nullptr || !field->isModified() || !field->isValidNumber(value))
		return;
	// A latent heat typed as 200 kJ/kg is compared and stored as 200 * 1000 = 200000 J/kg; the
	// other fields use factor 1.
	value *= factor;
	if (value == m_current->*member)
		return;
	m_current->*member = value;
	markChanged();
	// setText clears the field's modified flag, so a further editingFinished without typing, as
	// when the focus leaves after Return, stores nothing.
	field->setText(number(value / factor, decimals));
}


void MaterialEditWidget::on_lineEditRho_editingFinished() {
	numberEdited(m_ui->lineEditRho, &RZ::Material::m_rho, 1, 1);
}


void MaterialEditWidget::on_lineEditCet_editingFinished() {
	numberEdited(m_ui->lineEditCet, &RZ::Material::m_cet, 1, 1);
}


void MaterialEditWidget::on_lineEditLambda_editingFinished() {
	numberEdited(m_ui->lineEditLambda, &RZ::Material::m_lambda, 1, 4);
}


void MaterialEditWidget::on_lineEditPCMEnthalpy_editingFinished() {
	numberEdited(m_ui->lineEditPCMEnthalpy, &RZ::Material::m_pcmLatentHeat, J_PER_KJ, 3);
}


void MaterialEditWidget::on_lineEditPCMTlow_editingFinished() {
	numberEdited(m_ui->lineEditPCMTlow, &RZ::Material::m_pcmMeltingPoint, 1, 1);
}
