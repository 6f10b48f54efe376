/*	A file below a root folder, with the names of the folders between.  */
#ifndef Ornex_FileWrapperH
#define Ornex_FileWrapperH

#include <QFileInfo>
#include <QStringList>

namespace Ornex {

/*! A file found below a root folder. */
struct FileWrapper {
	QFileInfo	m_file;
	/*! Names of the folders from the root down to the file, outermost first (empty directly below the root). */
	QStringList	m_levels;
};

} // namespace Ornex

#endif // Ornex_FileWrapperH
