/*	Drawing of the layers of a construction, with the layer operations in its context menu.  */
#ifndef Ornex_ConstructionViewWidgetH
#define Ornex_ConstructionViewWidgetH

#include <functional>

#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>

class QMenu;

namespace Ornex {

/*! One drawn layer. */
struct ConstructionLayer {
	/*! Width in m. */
	double	m_width = 0;
	/*! Name of the layer's material. */
	QString	m_name;
	/*! Fill colour; a light grey unless set. */
	QColor	m_color = QColor(0xc8, 0xc8, 0xc8);
	/*! Material id. */
	int		m_id = -1;
};

namespace ConstructionView {
	/*! Standard layer colours: layer i (i < ColorList.size(), at least 12) gets entry i. */
	extern const QVector<QColor> ColorList;
}

/*! Draws the layers of a construction side by side, the outside layer (index 0) on the left,
	with widths to scale (a layer is at least MIN_LAYER_PIXELS wide, so thin layers stay
	clickable), the material names inside the layers, the widths below and the side labels
	above. A click selects a layer, a double click asks for its material, the context menu
	offers insert, move, remove, assign and colour. The widget changes no data: it only emits
	the requests (layer indexes 0..n-1); a read-only construction offers no edit requests.
*/
class ConstructionViewWidget : public QWidget {
	Q_OBJECT
public:
	/*! Parts of the drawing, combined as flags in setData's displayOptions. */
	enum DisplayOption {
		DO_LayerNames = 1,
		DO_LayerWidths = 2,
		DO_SideLabels = 4
	};
	/*! Narrowest drawn layer in pixels. */
	static const int MIN_LAYER_PIXELS = 6;

	/*! Asks for a colour (initial colour, parent); an invalid colour means cancelled. */
	using ColorChooser = std::function<QColor(const QColor&, QWidget*)>;

	explicit ConstructionViewWidget(QWidget* parent = nullptr);

	/*! Empties the drawing. */
	void clear();
	/*! Shows the layers (outside first). displayOptions: DisplayOption flags; with keepSelection
		the selected layer stays selected when it still exists, otherwise nothing is selected.
	*/
	void setData(const QVector<ConstructionLayer>& layers, bool readOnly, const QString& outsideText,
		const QString& insideText, int displayOptions, bool keepSelection);
	/*! Highlights a layer (-1 or an index outside the layers: none); emits nothing. */
	void selectLayer(int index);

	int selectedLayer() const { return m_selected; }
	const QVector<ConstructionLayer>& layers() const { return m_layers; }
	bool isReadOnly() const { return m_readOnly; }

	/*! The rectangle of a layer in widget coordinates (empty for an invalid index). */
	QRect layerRect(int index) const;
	/*! The layer under a point, -1 for none. */
	int layerAt(const QPoint& pos) const;

	/*! The context menu of a layer, as the widget shows it (the caller deletes it). */
	QMenu* createContextMenu(int index);
	/*! Replaces the colour dialog (tests); an empty function restores QColorDialog. */
	void setColorChooser(ColorChooser chooser) { m_colorChooser = std::move(chooser); }

	QSize sizeHint() const override;
	QSize minimumSizeHint() const override;

signals:
	void layerSelected(int index);
	void assignMaterial(int index);
	/*! Insert a layer before (left, towards the outside) or after the layer. */
	void insertLayer(int index, bool left);
	/*! Swap the layer with its neighbour on the left (outside) or on the right. */
	void moveLayer(int index, bool left);
	void removelayer(int index);
	/*! The user picked a colour for the layer. */
	void changeLayerColor(int index, QColor color);

protected:
	void paintEvent(QPaintEvent* event) override;
	void mousePressEvent(QMouseEvent* event) override;
	void mouseDoubleClickEvent(QMouseEvent* event) override;
	void contextMenuEvent(QContextMenuEvent* event) override;

private:
	/*! The area of the layers (without labels above and widths below). */
	QRect layersArea() const;
	/*! Pixel widths of the layers in an area of the given width. */
	QVector<int> pixelWidths(int areaWidth) const;
	void chooseColor(int index);

	QVector<ConstructionLayer>	m_layers;
	bool						m_readOnly = false;
	QString						m_outsideText;
	QString						m_insideText;
	int							m_displayOptions = DO_LayerNames | DO_LayerWidths | DO_SideLabels;
	int							m_selected = -1;
	ColorChooser				m_colorChooser;
};

} // namespace Ornex

#endif // Ornex_ConstructionViewWidgetH
