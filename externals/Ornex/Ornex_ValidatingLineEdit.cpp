#include "Ornex_ValidatingLineEdit.h"

#include "Ornex_Locale.h"

namespace Ornex {

ValidatingLineEdit::ValidatingLineEdit(QWidget* parent) :
	QLineEdit(parent)
{
	connect(this, &QLineEdit::textChanged, this, &ValidatingLineEdit::onTextChanged);
	connect(this, &QLineEdit::editingFinished, this, &ValidatingLineEdit::onEditingFinished);
}


void ValidatingLineEdit::setValue(double v) {
	// the field shows a rounded text; the value stays as given
	m_settingValue = true;
	setText(Locale().toString(v, 'g', 6));
	check();
	m_settingValue = false;
	m_value = v;
}


void ValidatingLineEdit::paintEvent(QPaintEvent* event) {
	QLineEdit::paintEvent(event);
	// an empty read-only field (an editor showing nothing) has no entry to correct
	if (isMarked() && !(isReadOnly() && text().isEmpty()))
		paintInvalidMark(this);
}


bool ValidatingLineEdit::readEntry(double& value) const {
	bool ok = false;
	value = Locale().toDouble(text(), &ok);
	return ok;
}


void ValidatingLineEdit::validEntryRead(double value) {
	if (!m_settingValue)
		m_value = value;
}


void ValidatingLineEdit::onTextChanged() {
	if (!m_settingValue)
		check();
}


void ValidatingLineEdit::onEditingFinished() {
	if (isValid())
		emit editingFinishedSuccessfully();
}

} // namespace Ornex
