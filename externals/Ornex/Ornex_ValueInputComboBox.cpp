#include "Ornex_ValueInputComboBox.h"

#include <QLineEdit>

#include "Ornex_Locale.h"

namespace Ornex {

namespace {

/*! The combo box's line edit, which paints the box's invalid-entry mark. */
class MarkingLineEdit : public QLineEdit {
public:
	explicit MarkingLineEdit(ValueInputComboBox* box) : QLineEdit(box), m_box(box) {}

protected:
	void paintEvent(QPaintEvent* event) override {
		QLineEdit::paintEvent(event);
		if (m_box->isMarked())
			ValidatingInputBase::paintInvalidMark(this);
	}

private:
	const ValueInputComboBox* m_box;
};

} // namespace


ValueInputComboBox::ValueInputComboBox(QWidget* parent) :
	QComboBox(parent)
{
	setEditable(true);
	setInsertPolicy(QComboBox::NoInsert);
	setLineEdit(new MarkingLineEdit(this));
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


QWidget* ValueInputComboBox::markedWidget() {
	// the line edit covers the box: it carries the mark and the tool tip
	return lineEdit() != nullptr ? static_cast<QWidget*>(lineEdit()) : this;
}


void ValueInputComboBox::onEntryFinished() {
	if (isValid())
		emit editingFinishedSuccessfully();
}

} // namespace Ornex
