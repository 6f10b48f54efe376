// Fixed values of the climate selection library: the source kinds of climate files, the
// placeholders of climate database references, help addresses and the error colour.
#ifndef MTRGUI_ConstantsH
#define MTRGUI_ConstantsH

#include <QColor>
#include <QString>

#include "MTRGUI_Export.h"

namespace MTRGUI {

/*! Where a climate file comes from. Stored as int. */
enum ClimateSource {
	CS_ClimateDB,			///< standard climate database, reference "${Climate Database}/..."
	CS_UserClimateDB,		///< user climate database, reference "${User Climate Database}/..."
	CS_UserFileAbsolute,	///< user file with an absolute path
	CS_UserFileRelative,	///< user file relative to the project, reference "${Project Directory}/..."
	CS_Remote,				///< record of the remote station list
	CS_None					///< no source known (a new record)
};

/*! Name of the standard climate database placeholder: "Climate Database". */
MTRGUI_EXPORT extern const QString PLACEHOLDER_NAME_CLIMATE_DB;
/*! Name of the user climate database placeholder: "User Climate Database". */
MTRGUI_EXPORT extern const QString PLACEHOLDER_NAME_USER_CLIMATE_DB;
/*! "${Climate Database}": a stored reference of a standard database file starts with it,
	followed by the file's path relative to the database directory. */
MTRGUI_EXPORT extern const QString PLACEHOLDER_CLIMATE_DB;
/*! "${User Climate Database}", the same for the user climate database. */
MTRGUI_EXPORT extern const QString PLACEHOLDER_USER_CLIMATE_DB;

/*! Help page on climate data, German and English. */
MTRGUI_EXPORT extern const QString HELP_URL_CLIMATE_DATA_DE;
MTRGUI_EXPORT extern const QString HELP_URL_CLIMATE_DATA_EN;
/*! Help page with general climate information, German and English. */
MTRGUI_EXPORT extern const QString HELP_URL_CLIMATE_INFO_DE;
MTRGUI_EXPORT extern const QString HELP_URL_CLIMATE_INFO_EN;

/*! Colour of invalid values and faulty headers in the climate tables: red. */
MTRGUI_EXPORT extern const QColor ERROR_COLOR;

} // namespace MTRGUI

#endif // MTRGUI_ConstantsH
