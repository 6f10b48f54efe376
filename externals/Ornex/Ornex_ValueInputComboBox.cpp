#include "Ornex_ValueInputComboBox.h"

#include "Ornex_Locale.h"
#include "Ornex_MarkedLineEdit.h"

namespace Ornex {


ValueInputComboBox::ValueInputComboBox(QWidget* parent) :
	QComboBox(parent)
{
	setEditable(true);
	setInsertPolicy(QComboBox::NoInsert);
	// the line edit tints its text, the box draws the frame around both
	setLineEdit(new MarkedLineEdit(this, [this]() { return isMarked(); }, false));
	connect(lineEdit(), &QLineEdit::textChanged, this, [this]() { check(); });
	connect(lineEdit(), &QLineEdit::editingFinished, this, &ValueInputComboBox::onEntryFinished);
	connect(this, QOverload<int>::of(&QComboBox::activated), this, &ValueInputComboBox::onEntryFinished);
}


double ValueInputComboBox::value() const {
	double v;
	return isValidNumber(v) ? v : m_value;
}


bool ValueInputComboBox::readEntry(double& value) const {
	const QString text = currentText();
	const int index = findText(text, Qt::MatchExactly);
	if (index >= 0) {
		bool ok = false;
		value = itemData(index).toDouble(&ok);
		if (ok)
			return true;
	}
	bool ok = false;
	value = Locale().toDouble(text, &ok);
	return ok;
}


void ValueInputComboBox::paintEvent(QPaintEvent* event) {
	QComboBox::paintEvent(event);
	if (isMarked())
		paintInvalidMark(this);
}


QWidget* ValueInputComboBox::markedWidget() {
	// the box carries the tool tip (the line edit has none, so it shows the box's)
	return this;
}


void ValueInputComboBox::onEntryFinished() {
	if (isValid())
		emit editingFinishedSuccessfully();
}

} // namespace Ornex
