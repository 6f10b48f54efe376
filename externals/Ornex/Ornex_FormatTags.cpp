/*
 * Maps caption formats to HTML tags and steps down through them, relying on the order of the enum.
 */
#include "Ornex_FormatTags.h"

namespace Ornex {

QString htmlCaptionFormat(const QString& text, FormatTags format) {
	const char* tag = "normal";
	switch (format) {
		case FT_H1:		tag = "h1"; break;
		case FT_H2:		tag = "h2"; break;
		case FT_H3:		tag = "h3"; break;
		case FT_H4:		tag = "h4"; break;
		case FT_Normal:	tag = "normal"; break;
		case FT_Small:	tag = "small"; break;
	}
	// The text goes in unescaped: "A" with FT_H2 gives "<h2>A</h2>".
	return QString("<%1>%2</%1>").arg(QLatin1String(tag), text);
}


FormatTags smallerFormatTag(FormatTags format) {
	return format >= FT_Small ? FT_Small : FormatTags(format + 1);
}

} // namespace Ornex
