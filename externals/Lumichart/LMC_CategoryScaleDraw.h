/*	Tick labels of a category axis: a text under each bar.  */
#ifndef LMC_CategoryScaleDrawH
#define LMC_CategoryScaleDrawH

#include <QStringList>

#include <qwt_scale_draw.h>

namespace LMC {

/*! The scale draw of a category axis: category i sits at the axis value i and is labelled with text i. When
	the labels do not fit side by side only every step-th is shown (the first always). */
class CategoryScaleDraw : public QwtScaleDraw {
public:
	CategoryScaleDraw(const QStringList& labels, int step);

	QwtText label(double value) const override;

private:
	QStringList	m_labels;
	int			m_step;
};

} // namespace LMC

#endif // LMC_CategoryScaleDrawH
