/*
 * Supplies custom handles; QSplitter itself calls createHandle whenever it needs one.
 */
#include "CustomSplitter.h"

#include "CustomSplitterHandle.h"

CustomSplitter::CustomSplitter(QWidget* parent) :
	QSplitter(Qt::Vertical, parent)
{
}


QSplitterHandle* CustomSplitter::createHandle() {
	return new CustomSplitterHandle(this);
}
