/*
 * Edits one shading type directly in the database through m_current. updateInput chooses the item
 * and fills the fields; the editingFinished slots then write a changed name or factor and end in
 * markChanged, which updates the modified flag and the table row. The slots do nothing while
 * m_current is null. The pointer holds only as long as the item stays in the database, so
 * updateInput must be called when the current row changes or goes.
 */
#include "ShadingEditWidget.h"
#include "ui_ShadingEditWidget.h"

#include "RZ_Database.h"
#include "RZ_ShadingType.h"

#include "DBEditorSupport.h"
#include "ShadingDBModel.h"

namespace {

const int EDITOR_WIDTH = 400;

} // namespace


ShadingEditWidget::ShadingEditWidget(QWidget* parent, RZ::Database* db, ShadingDBModel* model) :
	QWidget(parent),
	m_ui(new Ui::ShadingEditWidget),
	m_db(db),
	m_model(model),
	m_current(nullptr)
{
	// setupUi also connects the on_<object>_<signal> slots by name, so those slot names must match
	// the object names in the form.
	m_ui->setupUi(this);
	m_ui->verticalLayout_2->setContentsMargins(0, 0, 0, 0);
	m_ui->stackedWidget->layout()->setContentsMargins(0, 0, 0, 0);
	m_ui->gridLayout->setContentsMargins(0, 0, 0, 0);

	DBEditorSupport::showFlagPictures(m_ui->labelNameEn, m_ui->labelNameDe);

	m_ui->lineEditZconstant->setup(0, 1, tr("Shading factor must be a percentage, a value between 0 and 1."),
								   true, true);
	updateInput(QModelIndex());
	setMinimumWidth(EDITOR_WIDTH);
	setMaximumWidth(EDITOR_WIDTH);
}


ShadingEditWidget::~ShadingEditWidget() {
	delete m_ui;
}


void ShadingEditWidget::updateInput(const QModelIndex& index) {
	// Cleared before any field is touched, so an editingFinished arriving during the refill can't
	// write text of one item into another.
	m_current = nullptr;
	RZ::ShadingType* shadingType = nullptr;
	if (index.isValid())
		shadingType = m_db->shadingTypeById(index.data(Qt::UserRole).toUInt());

	const bool builtIn = shadingType != nullptr && shadingType->m_builtIn;
	// The default palette takes back the built-in colours when an editable item follows a built-in
	// one.
	const QPalette palette = builtIn ? DBEditorSupport::builtInFieldPalette() : QPalette();
	// The cast gives all three list entries the same type, without which the loop's initializer
	// list could not be deduced.
	for (QLineEdit* edit : {m_ui->lineEditNameEn, m_ui->lineEditNameDe,
							static_cast<QLineEdit*>(m_ui->lineEditZconstant)}) {
		edit->setReadOnly(shadingType == nullptr || builtIn);
		edit->setPalette(palette);
	}
	if (shadingType == nullptr) {
		m_ui->lineEditNameEn->clear();
		m_ui->lineEditNameDe->clear();
		m_ui->lineEditZconstant->clear();
		return;
	}

	m_ui->lineEditNameEn->setText(shadingType->name(QStringLiteral("en")));
	m_ui->lineEditNameDe->setText(shadingType->name(QStringLiteral("de")));
	m_ui->lineEditZconstant->setText(QStringLiteral("%L1").arg(shadingType->m_shadingFactor, 0, 'g', -1));
	// Set last, when every field shows this item; from here on the slots may write to it.
	m_current = shadingType;
}


// m_current is dereferenced without a test, so callers must have checked it for null, as both
// storeName and the factor slot do.
void ShadingEditWidget::markChanged() {
	m_db->setModified(true);
	m_model->setItemModified(m_current->m_id);
}


void ShadingEditWidget::storeName(const QString& langId, const QString& text) {
	// The result of changeName decides whether the database counts as modified, so a call that
	// returns false marks nothing.
	if (m_current != nullptr && DBEditorSupport::changeName(*m_current, langId, text))
		markChanged();
}


void ShadingEditWidget::on_lineEditNameEn_editingFinished() {
	storeName(QStringLiteral("en"), m_ui->lineEditNameEn->text());
}


void ShadingEditWidget::on_lineEditNameDe_editingFinished() {
	storeName(QStringLiteral("de"), m_ui->lineEditNameDe->text());
}


void ShadingEditWidget::on_lineEditZconstant_editingFinished() {
	double factor;
	// The order of the tests matters: isValidNumber fills factor before it is compared. An equal
	// factor also ends here, so an unchanged value doesn't mark the database modified.
	if (m_current == nullptr || !m_ui->lineEditZconstant->isValidNumber(factor) || factor == m_current->m_shadingFactor)
		return;
	m_current->m_shadingFactor = factor;
	markChanged();
}
