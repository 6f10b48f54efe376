/*	Confirmation box with a check box against showing it again.  */
#ifndef ConfirmationMessageBoxH
#define ConfirmationMessageBoxH

#include <QDialog>

class QAbstractButton;

namespace Ui {
	class ConfirmationMessageBox;
}

/*! A text above "Do not show again" and OK / Cancel: OK accepts, every other button rejects. */
class ConfirmationMessageBox : public QDialog {
	Q_OBJECT
public:
	explicit ConfirmationMessageBox(QWidget* parent = nullptr);
	~ConfirmationMessageBox() override;

private slots:
	void on_buttonBox_clicked(QAbstractButton* button);

private:
	Ui::ConfirmationMessageBox*	m_ui;
};

#endif // ConfirmationMessageBoxH
