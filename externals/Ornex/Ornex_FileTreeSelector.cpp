/*
 * Reads a folder tree from disk into two sorted lists, then builds the tree items from these lists
 * and from the files to add. The disk is read when the root changes or a rescan is asked for;
 * showing empty folders or adding a file works on the lists kept in memory. Each rebuild clears
 * the tree and creates the items anew, so item pointers, selection and expansion do not outlast
 * it. Existing folders go in first, then their files, then the files to add, and all three share
 * one lookup that finds or creates the folder items.
 */
#include "Ornex_FileTreeSelector.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QHeaderView>
#include <QLocale>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Ornex {

namespace {

enum Column { NameColumn, SizeColumn, TimeColumn };

/*! Folder items carry this role, files do not. */
const int IsFolderRole = Qt::UserRole;

void markAsNew(QTreeWidgetItem* item, const QString& toolTip) {
	QFont font = item->font(NameColumn);
	font.setBold(true);
	item->setFont(NameColumn, font);
	item->setForeground(NameColumn, QColor(0, 120, 30));
	item->setToolTip(NameColumn, toolTip);
}

} // namespace


FileTreeSelector::FileTreeSelector(QWidget* parent) :
	QWidget(parent),
	m_tree(new QTreeWidget(this))
{
	m_tree->setObjectName(QStringLiteral("treeWidgetFiles"));
	m_tree->setColumnCount(3);
	m_tree->setHeaderLabels({tr("Name"), tr("Size"), tr("Last changed")});
	// With equal row heights the view need not measure each row, which matters for large folders.
	m_tree->setUniformRowHeights(true);
	m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
	m_tree->header()->setStretchLastSection(false);
	m_tree->header()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
	m_tree->header()->setSectionResizeMode(SizeColumn, QHeaderView::ResizeToContents);
	m_tree->header()->setSectionResizeMode(TimeColumn, QHeaderView::ResizeToContents);

	auto* layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(m_tree);
	updateColumns();
}


// The range check has to come first because m_options has three elements. The column options just
// hide or show columns, so the items and their expansion stay; empty folders change which items
// exist and need a rebuild.
void FileTreeSelector::setOption(int option, bool on) {
	if (option < 0 || option > 2 || m_options[option] == on)
		return;
	m_options[option] = on;
	updateColumns();
	if (option == ShowEmptyFolders)
		rebuildTree();
}


bool FileTreeSelector::option(int option) const {
	return option >= 0 && option <= 2 && m_options[option];
}


// Without rescan an unchanged root returns at once, and changes on disk stay unseen. Files to add
// are kept when the root changes and appear below the new root until clearFilesToAdd() is called.
void FileTreeSelector::setRootPath(const QString& root, bool rescan) {
	if (root == m_root && !rescan)
		return;
	m_root = root;
	scan();
	rebuildTree();
}


// Names are not compared with earlier ones, so adding the same file twice shows it twice.
void FileTreeSelector::addFileToAdd(const QString& name, const QStringList& levels) {
	m_filesToAdd.append(FileToAdd{name, levels});
	rebuildTree();
}


void FileTreeSelector::clearFilesToAdd() {
	if (m_filesToAdd.isEmpty())
		return;
	m_filesToAdd.clear();
	rebuildTree();
}


void FileTreeSelector::scan() {
	// Both lists are emptied before the checks, so an empty or missing root leads to an empty tree
	// instead of the old files.
	m_files.clear();
	m_folders.clear();
	if (m_root.isEmpty())
		return;
	const QDir root(m_root);
	if (!root.exists())
		return;
	// links are listed but not followed, so a link loop cannot hang the scan
	QDirIterator it(root.absolutePath(), QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
					QDirIterator::Subdirectories);
	while (it.hasNext()) {
		it.next();
		const QFileInfo info = it.fileInfo();
		// With root /p the file /p/a/b.txt gives "a", "b.txt" and is stored with the level "a",
		// while the folder /p/a keeps its own name as last level.
		QStringList levels = root.relativeFilePath(info.absoluteFilePath()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
		// nothing inside hidden folders either
		if (std::any_of(levels.begin(), levels.end(), [](const QString& l) { return l.startsWith(QLatin1Char('.')); }))
			continue;
		if (info.isDir()) {
			m_folders.append(levels);
		}
		else {
			levels.removeLast();
			m_files.append(FileWrapper{info, levels});
		}
	}
	// folders first along every path, then names without regard to case
	auto byPath = [](const QStringList& a, const QStringList& b) {
		// A path sorts before any longer path that starts with it, so "a" comes before "a/b".
		return a.join(QLatin1Char('/')).compare(b.join(QLatin1Char('/')), Qt::CaseInsensitive) < 0;
	};
	std::sort(m_folders.begin(), m_folders.end(), byPath);
	std::sort(m_files.begin(), m_files.end(), [&](const FileWrapper& a, const FileWrapper& b) {
		if (a.m_levels != b.m_levels)
			return byPath(a.m_levels, b.m_levels);
		return a.m_file.fileName().compare(b.m_file.fileName(), Qt::CaseInsensitive) < 0;
	});
}


void FileTreeSelector::rebuildTree() {
	m_tree->clear();
	// folders holding files (or every folder), in sorted order so that parents come first
	for (const QStringList& levels : m_folders) {
		// A folder counts as holding files when the levels of some file begin with its own. For
		// the folder a/b and a file in a/b/c, mid(0, 2) gives a, b and matches; a file directly in
		// a gives just a and does not.
		const bool holdsFiles = std::any_of(m_files.begin(), m_files.end(), [&](const FileWrapper& f) {
			return f.m_levels.mid(0, levels.size()) == levels;
		});
		if (holdsFiles || m_options[ShowEmptyFolders])
			folderItem(levels, false);
	}

	const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
	const QLocale locale;
	for (const FileWrapper& file : m_files) {
		// A file directly below the root has no levels; folderItem() then returns null and the
		// item goes to the top level of the tree.
		QTreeWidgetItem* parent = folderItem(file.m_levels, false);
		auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
		item->setText(NameColumn, file.m_file.fileName());
		item->setIcon(NameColumn, fileIcon);
		item->setText(SizeColumn, locale.formattedDataSize(file.m_file.size()));
		item->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
		item->setText(TimeColumn, locale.toString(file.m_file.lastModified(), QLocale::ShortFormat));
	}

	// These come last and so stand below the existing entries of their folder. The folders above
	// each one are expanded, since a rebuilt tree starts collapsed; with several files the view
	// ends up at the last one.
	for (const FileToAdd& file : m_filesToAdd) {
		QTreeWidgetItem* parent = folderItem(file.m_levels, true);
		auto* item = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
		item->setText(NameColumn, file.m_name);
		item->setIcon(NameColumn, fileIcon);
		markAsNew(item, tr("File to be added"));
		for (QTreeWidgetItem* p = parent; p != nullptr; p = p->parent())
			p->setExpanded(true);
		m_tree->scrollToItem(item);
	}
}


// Walks down one level at a time, reusing a matching folder and creating what is missing. With "a"
// in the tree, the levels a, b reuse "a" and add "b" below it. The comparison respects case, and
// the folder role keeps a file of the same name from being taken as the parent. Empty levels give
// null.
QTreeWidgetItem* FileTreeSelector::folderItem(const QStringList& levels, bool createAsNew) {
	QTreeWidgetItem* parent = nullptr;
	for (const QString& name : levels) {
		QTreeWidgetItem* found = nullptr;
		const int count = parent != nullptr ? parent->childCount() : m_tree->topLevelItemCount();
		for (int i = 0; i < count && found == nullptr; ++i) {
			QTreeWidgetItem* child = parent != nullptr ? parent->child(i) : m_tree->topLevelItem(i);
			if (child->data(NameColumn, IsFolderRole).toBool() && child->text(NameColumn) == name)
				found = child;
		}
		if (found == nullptr) {
			found = parent != nullptr ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
			found->setText(NameColumn, name);
			found->setIcon(NameColumn, style()->standardIcon(QStyle::SP_DirIcon));
			found->setData(NameColumn, IsFolderRole, true);
			if (createAsNew)
				markAsNew(found, tr("New folder"));
		}
		parent = found;
	}
	return parent;
}


void FileTreeSelector::updateColumns() {
	m_tree->setColumnHidden(SizeColumn, !m_options[ShowFileSizes]);
	m_tree->setColumnHidden(TimeColumn, !m_options[ShowModificationTimes]);
	// with the name alone no header is needed
	m_tree->setHeaderHidden(!m_options[ShowFileSizes] && !m_options[ShowModificationTimes]);
}

} // namespace Ornex
