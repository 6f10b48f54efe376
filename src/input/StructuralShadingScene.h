/*	Drawing of a window with its structural shading devices, composed of SVG drawings.  */
#ifndef StructuralShadingSceneH
#define StructuralShadingSceneH

#include <QGraphicsScene>
#include <QStringList>

class QGraphicsItemGroup;
class QGraphicsSvgItem;

/*! A window with overhang, left fin (A) and right fin (B) in one pseudo-3D view. Every part has a
	group: child 0 is its base drawing, the children 1 and up its dimension drawings, all on one
	canvas (the drawings' common view box), so they lie exactly on top of each other. Devices that
	are switched off are hidden; highlighting a dimension shows its drawing alone and fades the
	other parts. The groups lie in the order window, fin A, fin B, overhang (the overhang on top);
	a north arrow added later lies over all.
*/
class StructuralShadingScene : public QGraphicsScene {
	Q_OBJECT
public:
	enum Part {
		Window,
		Overhang,
		FinA,
		FinB,
		NUM_PARTS
	};

	/*! Opacity of the base drawings of the parts whose dimension is not highlighted. */
	static constexpr double FADED_OPACITY = 0.3;

	/*! Loads all eighteen drawings; the devices start visible, no dimension is highlighted. */
	explicit StructuralShadingScene(QObject* parent = nullptr);

	/*! Resource paths of a part's drawings: the base first, then its dimensions. */
	static QStringList drawingPaths(Part part);

	QGraphicsItemGroup* group(Part part) const { return m_groups[part]; }
	/*! Base drawing (dimension 0) or dimension drawing (1 and up) of a part. */
	QGraphicsSvgItem* drawing(Part part, int dimension) const;

	/*! Shows or hides a shading device (the window always shows). */
	void setDeviceVisible(Part part, bool visible);
	/*! Shows the dimension drawing alone and fades all other parts' base drawings. */
	void highlightDimension(Part part, int dimension);
	/*! Hides every dimension drawing and shows all base drawings fully. */
	void clearHighlight();

private:
	/*! Hides every dimension drawing and gives all base drawings the opacity. */
	void resetDrawings(double baseOpacity);

	QGraphicsItemGroup*				m_groups[NUM_PARTS];
	QList<QGraphicsSvgItem*>		m_drawings[NUM_PARTS];
};

#endif // StructuralShadingSceneH
