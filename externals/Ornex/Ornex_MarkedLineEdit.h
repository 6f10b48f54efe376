/*	Line edit that paints the invalid-entry mark when its owner says so.  */
#ifndef Ornex_MarkedLineEditH
#define Ornex_MarkedLineEditH

#include <QLineEdit>

#include <functional>

namespace Ornex {

/*! The line edit inside composite input widgets (value combo box, file name field): it paints
	the invalid-entry mark of ValidatingInputBase while isMarked() of its owner is true.
*/
class MarkedLineEdit : public QLineEdit {
public:
	/*! \param frame false: only the tint, when the owner draws the frame around itself. */
	MarkedLineEdit(QWidget* parent, std::function<bool()> isMarked, bool frame = true);

protected:
	void paintEvent(QPaintEvent* event) override;

private:
	std::function<bool()>	m_isMarked;
	bool					m_frame;
};

} // namespace Ornex

#endif // Ornex_MarkedLineEditH
