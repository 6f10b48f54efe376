/*
 * Keeps a path field and a browse button in step and reports a new path once. Typed text comes in
 * through the line edit's editingFinished, browsed text through browse(); both go through
 * onEditingFinished(), which compares the trimmed path with m_reported before it emits.
 * setFilename() writes m_reported itself, so a path set by code stays unreported. Text changes
 * also run updateMark(), which looks at the disk and sets the flag handed to the line edit as a
 * callback.
 */
#include "Ornex_BrowseFilenameWidget.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QToolButton>

#include "Ornex_FileDialog.h"
#include "Ornex_MarkedLineEdit.h"

namespace Ornex {

// The callback reads m_marked through this at the time of the call, so updateMark() only changes
// the flag and asks for a repaint.
BrowseFilenameWidget::BrowseFilenameWidget(QWidget* parent) :
	QWidget(parent),
	m_lineEdit(new MarkedLineEdit(this, [this]() { return m_marked; })),
	m_browseButton(new QToolButton(this))
{
	m_lineEdit->setObjectName(QStringLiteral("lineEditFilename"));
	m_browseButton->setObjectName(QStringLiteral("toolButtonBrowse"));
	m_browseButton->setText(QStringLiteral("..."));
	m_browseButton->setToolTip(tr("Select a file"));

	auto* layout = new QHBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->setSpacing(4);
	layout->addWidget(m_lineEdit, 1);
	layout->addWidget(m_browseButton);
	setFocusProxy(m_lineEdit);
	setSizePolicy(m_lineEdit->sizePolicy());

	connect(m_browseButton, &QToolButton::clicked, this, &BrowseFilenameWidget::browse);
	connect(m_lineEdit, &QLineEdit::editingFinished, this, &BrowseFilenameWidget::onEditingFinished);
	connect(m_lineEdit, &QLineEdit::textChanged, this, &BrowseFilenameWidget::updateMark);
}


void BrowseFilenameWidget::setup(const QString& filename, bool filenameMode, bool fileMustExist,
								 const QString& filter, bool dontUseNativeDialog)
{
	m_filenameMode = filenameMode;
	m_fileMustExist = fileMustExist;
	m_filter = filter;
	m_dontUseNativeDialog = dontUseNativeDialog;
	m_browseButton->setToolTip(filenameMode ? tr("Select a file") : tr("Select a directory"));
	// Comes last because updateMark(), called from there, uses the mode flags stored above.
	setFilename(filename);
}


QString BrowseFilenameWidget::filename() const {
	return m_lineEdit->text().trimmed();
}


void BrowseFilenameWidget::setFilename(const QString& filename) {
	m_lineEdit->setText(filename);
	m_reported = this->filename();
	// Needed besides the textChanged connection: setText() with an unchanged text emits nothing,
	// yet setup() may have changed what counts as missing.
	updateMark();
}


void BrowseFilenameWidget::setReadOnly(bool readOnly) {
	m_lineEdit->setReadOnly(readOnly);
	m_browseButton->setEnabled(!readOnly);
}


void BrowseFilenameWidget::browse() {
	// start where the current path is, else in its folder
	const QFileInfo current(filename());
	// For a missing /a/b/x.epw the dialog starts in /a/b.
	const QString start = filename().isEmpty() ? QString()
						  : current.exists() ? current.absoluteFilePath() : current.absolutePath();
	QFileDialog::Options options;
	if (m_dontUseNativeDialog)
		options |= QFileDialog::DontUseNativeDialog;

	QString chosen;
	if (!m_filenameMode)
		chosen = FileDialog::getExistingDirectory(this, tr("Select a directory"), start,
												  options | QFileDialog::ShowDirsOnly);
	else if (m_fileMustExist)
		chosen = FileDialog::getOpenFileName(this, tr("Select a file"), start, m_filter, options);
	else
		chosen = FileDialog::getSaveFileName(this, tr("Select a file name"), start, m_filter, options);
	if (chosen.isEmpty())
		return;
	m_lineEdit->setText(chosen);
	// QLineEdit does not emit editingFinished for setText(), so the report is made by hand.
	onEditingFinished();
}


void BrowseFilenameWidget::onEditingFinished() {
	// QLineEdit can finish editing on Return and again when the focus leaves; the second time is
	// dropped here.
	if (filename() == m_reported)
		return;
	m_reported = filename();
	emit editingFinished();
}


void BrowseFilenameWidget::updateMark() {
	const QString path = filename();
	bool missing = false;
	if (m_fileMustExist && !path.isEmpty()) {
		const QFileInfo info(path);
		// The kind has to match too: a directory of that name counts as missing when a file is
		// wanted.
		missing = m_filenameMode ? !info.isFile() : !info.isDir();
	}
	// the whole path as tool tip: a long one shows only its end in the field
	m_lineEdit->setToolTip(!missing ? path
						   : m_filenameMode ? tr("The file does not exist.") : tr("The directory does not exist."));
	if (missing == m_marked)
		return;
	m_marked = missing;
	m_lineEdit->update();
}

} // namespace Ornex
