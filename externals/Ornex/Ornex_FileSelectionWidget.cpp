/*
 * Offers a file choice by text field, dialog or tree, with the field's text as the one record of
 * the chosen file. A click on a file in the tree only fills the field; a double click, Return in
 * the field and a choice in the dialog also emit editingFinished(). setCurrentDir() sets both the
 * root of the tree and the base for relative paths, so it belongs before setFilename() with a
 * relative name. Typing does not move the selection in the tree.
 */
#include "Ornex_FileSelectionWidget.h"

#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "Ornex_FileDialog.h"

namespace Ornex {

FileSelectionWidget::FileSelectionWidget(QWidget* parent) :
	QWidget(parent),
	m_lineEdit(new QLineEdit(this)),
	m_browseButton(new QToolButton(this)),
	m_tree(new QTreeView(this)),
	m_model(new QFileSystemModel(this)),
	m_currentDir(QDir::current())
{
	m_lineEdit->setObjectName(QStringLiteral("lineEditFilename"));
	m_lineEdit->setPlaceholderText(tr("File path"));
	m_browseButton->setObjectName(QStringLiteral("toolButtonBrowse"));
	m_browseButton->setText(QStringLiteral("..."));
	m_browseButton->setToolTip(tr("Select a file"));
	m_tree->setObjectName(QStringLiteral("treeViewFiles"));

	m_model->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot);
	// Keeps files from being renamed or changed through the tree.
	m_model->setReadOnly(true);
	// Has to come before the column settings: without a model the header has no sections to hide
	// or resize.
	m_tree->setModel(m_model);
	m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
	m_tree->setUniformRowHeights(true);
	// name and date; size and type say little here
	m_tree->setColumnHidden(1, true);
	m_tree->setColumnHidden(2, true);
	m_tree->header()->setStretchLastSection(false);
	m_tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
	m_tree->header()->setSectionResizeMode(3, QHeaderView::ResizeToContents);

	auto* pathRow = new QHBoxLayout;
	pathRow->setSpacing(4);
	pathRow->addWidget(m_lineEdit, 1);
	pathRow->addWidget(m_browseButton);
	auto* layout = new QVBoxLayout(this);
	layout->setContentsMargins(2, 2, 2, 2);
	layout->setSpacing(2);
	layout->addLayout(pathRow);
	layout->addWidget(m_tree, 1);
	setAutoFillBackground(true);
	setFocusProxy(m_lineEdit);

	connect(m_tree, &QTreeView::clicked, this, &FileSelectionWidget::onTreeClicked);
	connect(m_tree, &QTreeView::doubleClicked, this, &FileSelectionWidget::onTreeDoubleClicked);
	connect(m_lineEdit, &QLineEdit::returnPressed, this, &FileSelectionWidget::editingFinished);
	connect(m_browseButton, &QToolButton::clicked, this, &FileSelectionWidget::browse);
	setCurrentDir(m_currentDir);
}


void FileSelectionWidget::setCurrentDir(const QDir& dir) {
	m_currentDir = dir;
	const QString path = dir.absolutePath();
	// setRootPath() returns the index of the directory; without setRootIndex() the tree would not
	// start there.
	m_tree->setRootIndex(m_model->setRootPath(path));
}


void FileSelectionWidget::setFilename(const QFileInfo& file) {
	// The field shows the path as given, relative or not; selectInTree() resolves it on its own.
	m_lineEdit->setText(file.filePath());
	selectInTree(file.filePath());
}


QString FileSelectionWidget::filename() const {
	return m_lineEdit->text().trimmed();
}


void FileSelectionWidget::onTreeClicked(const QModelIndex& index) {
	if (!m_model->isDir(index))
		m_lineEdit->setText(m_model->filePath(index));
}


void FileSelectionWidget::onTreeDoubleClicked(const QModelIndex& index) {
	// A double click on a folder is left to the tree, which opens or closes it.
	if (m_model->isDir(index))
		return;
	m_lineEdit->setText(m_model->filePath(index));
	emit editingFinished();
}


void FileSelectionWidget::browse() {
	// With /data as current directory, a/b.epw becomes /data/a/b.epw; an absolute name is taken as
	// it is.
	const QString current = filename().isEmpty() ? m_currentDir.absolutePath()
												 : QFileInfo(m_currentDir, filename()).absoluteFilePath();
	const QString chosen = FileDialog::getOpenFileName(this, tr("Select a file"), current);
	if (chosen.isEmpty())
		return;
	m_lineEdit->setText(chosen);
	selectInTree(chosen);
	// setText() does not trigger returnPressed, so the choice is reported here.
	emit editingFinished();
}


void FileSelectionWidget::selectInTree(const QString& path) {
	if (path.isEmpty()) {
		m_tree->clearSelection();
		return;
	}
	const QModelIndex index = m_model->index(QFileInfo(m_currentDir, path).absoluteFilePath());
	if (!index.isValid()) {
		// a file outside the tree: no stale selection in it
		m_tree->clearSelection();
		return;
	}
	// Selects the row without a clicked signal, so the field's text is not overwritten.
	m_tree->setCurrentIndex(index);
	m_tree->scrollTo(index);
}

} // namespace Ornex
