/*	Caption formats of report texts and their HTML.  */
#ifndef Ornex_FormatTagsH
#define Ornex_FormatTagsH

#include <QString>

namespace Ornex {

/*! Formats of a caption, from the largest to the smallest. The report's style sheet gives each its size. */
enum FormatTags {
	FT_H1,
	FT_H2,
	FT_H3,
	FT_H4,
	FT_Normal,
	FT_Small
};

/*! The text wrapped in the tag of the format: "<h1>" ... "<h4>", "<normal>" or "<small>". */
QString htmlCaptionFormat(const QString& text, FormatTags format);

/*! The next smaller format; the smallest stays as it is. */
FormatTags smallerFormatTag(FormatTags format);

} // namespace Ornex

#endif // Ornex_FormatTagsH
