/*	Plain-text description editor.  */
#ifndef DescriptionEditDialogH
#define DescriptionEditDialogH

#include <QDialog>

namespace Ui {
	class DescriptionEditDialog;
}

/*! A plain-text field above OK and Cancel; retranslates its title on a language change. */
class DescriptionEditDialog : public QDialog {
	Q_OBJECT
public:
	explicit DescriptionEditDialog(QWidget* parent = nullptr);
	~DescriptionEditDialog() override;

protected:
	void changeEvent(QEvent* event) override;

private:
	Ui::DescriptionEditDialog*	m_ui;
};

#endif // DescriptionEditDialogH
