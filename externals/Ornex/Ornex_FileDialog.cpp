/*
 * Leads the program's file dialogs through one function that can be exchanged at run time. The get
 * functions pack their arguments into a FileDialogRequest, and show() passes it to the installed
 * function or, when there is none, to execFileDialog(). The answer is a list of paths, empty after
 * a cancel, from which the single-path functions take the first entry.
 */
#include "Ornex_FileDialog.h"

namespace Ornex {

namespace {

// Created at the first call, so it can be used even during static initialisation. The reference
// lets setFunction() write to it.
FileDialogFunction& installedFunction() {
	static FileDialogFunction function;
	return function;
}

QStringList showWith(FileDialogRequest::Kind kind, QWidget* parent, const QString& caption, const QString& directory,
	const QString& filter, QFileDialog::Options options)
{
	FileDialogRequest request;
	request.m_kind = kind;
	request.m_parent = parent;
	request.m_caption = caption;
	request.m_directory = directory;
	request.m_filter = filter;
	request.m_options = options;
	return FileDialog::show(request);
}

// first() must not be called on an empty list, so a cancel becomes an empty string here.
QString firstOf(const QStringList& paths) {
	return paths.isEmpty() ? QString() : paths.first();
}

} // namespace


QStringList FileDialog::show(const FileDialogRequest& request) {
	// a copy: the function may replace itself while it runs
	const FileDialogFunction function = installedFunction();
	// An std::function without a target tests false; calling it would throw.
	return function ? function(request) : execFileDialog(request);
}


QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& directory,
	const QString& filter, QFileDialog::Options options)
{
	return firstOf(showWith(FileDialogRequest::OpenFile, parent, caption, directory, filter, options));
}


QStringList FileDialog::getOpenFileNames(QWidget* parent, const QString& caption, const QString& directory,
	const QString& filter, QFileDialog::Options options)
{
	return showWith(FileDialogRequest::OpenFiles, parent, caption, directory, filter, options);
}


QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& directory,
	const QString& filter, QFileDialog::Options options)
{
	return firstOf(showWith(FileDialogRequest::SaveFile, parent, caption, directory, filter, options));
}


QString FileDialog::getExistingDirectory(QWidget* parent, const QString& caption, const QString& directory,
	QFileDialog::Options options)
{
	return firstOf(showWith(FileDialogRequest::ExistingDirectory, parent, caption, directory, QString(), options));
}


FileDialogFunction FileDialog::setFunction(FileDialogFunction function) {
	// The moved-from function is in an unspecified state until the next line assigns it. Callers
	// can keep the returned one and install it again later.
	FileDialogFunction previous = std::move(installedFunction());
	installedFunction() = std::move(function);
	return previous;
}


QStringList FileDialog::execFileDialog(const FileDialogRequest& request) {
	switch (request.m_kind) {
		case FileDialogRequest::OpenFile: {
			const QString file = QFileDialog::getOpenFileName(request.m_parent, request.m_caption, request.m_directory,
															  request.m_filter, nullptr, request.m_options);
			// A list built from an empty string would have one entry, and a test with isEmpty()
			// would miss the cancel.
			return file.isEmpty() ? QStringList() : QStringList(file);
		}
		case FileDialogRequest::OpenFiles:
			return QFileDialog::getOpenFileNames(request.m_parent, request.m_caption, request.m_directory,
												 request.m_filter, nullptr, request.m_options);
		case FileDialogRequest::SaveFile: {
			const QString file = QFileDialog::getSaveFileName(request.m_parent, request.m_caption, request.m_directory,
															  request.m_filter, nullptr, request.m_options);
			return file.isEmpty() ? QStringList() : QStringList(file);
		}
		case FileDialogRequest::ExistingDirectory: {
			const QString dir = QFileDialog::getExistingDirectory(request.m_parent, request.m_caption,
																  request.m_directory, request.m_options);
			return dir.isEmpty() ? QStringList() : QStringList(dir);
		}
	}
	// Reached only with a value outside the enum.
	return QStringList();
}

} // namespace Ornex
