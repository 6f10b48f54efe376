// MTRGUI::ClimateItemDelegate: paints the data types of a station as coloured bars.
#ifndef MTRGUI_ClimateItemDelegateH
#define MTRGUI_ClimateItemDelegateH

#include <QBitArray>
#include <QItemDelegate>
#include <QPixmap>

#include "MTRGUI_Export.h"
#include "MTRGUI_Settings.h"

namespace MTRGUI {

/*! Paints the first column of a climate tree: for a station (a cell whose decoration is a bit
	array of the five data types) one bar of 6 pixels per contained type, side by side in the
	colours of Settings::typeColors, over the full row height; a missing type leaves its slot
	empty. Every other cell is painted the standard way.
*/
class MTRGUI_EXPORT ClimateItemDelegate : public QItemDelegate {
	Q_OBJECT
public:
	/*! Width of one bar and of the whole picture, pixels. */
	static const int BAR_WIDTH = 6;
	static const int PIXMAP_WIDTH = 36;

	ClimateItemDelegate(Settings settings, QObject * parent = nullptr);
	~ClimateItemDelegate() override;

	void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;

	/*! The bars for a cell: 36 x (cell height - 2) pixels, transparent where no bar is; a null
		pixmap for cells of at most 2 pixels height. */
	QPixmap createTypePixmap(const QBitArray & types, const QRect & rect) const;

private:
	Settings	m_settings;
};

} // namespace MTRGUI

#endif // MTRGUI_ClimateItemDelegateH
