/*
 * Shows a top-level notice for as long as the object lives, so it has to be created before the
 * lengthy work and destroyed after it.
 */
#include "SavingOutputsWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

SavingOutputsWindow::SavingOutputsWindow(const QString& directory) :
	QWidget(nullptr, Qt::WindowStaysOnTopHint)
{
	setWindowTitle(tr("Saving outputs"));
	QVBoxLayout* layout = new QVBoxLayout(this);
	QLabel* label = new QLabel(tr("Storing calculation results in '%1'").arg(directory), this);
	label->setWordWrap(true);
	layout->addWidget(label);
	show();
	// Without this the window would stay unpainted while the caller's work keeps the event loop
	// from running.
	QCoreApplication::processEvents();
}


SavingOutputsWindow::~SavingOutputsWindow() {
	close();
}
