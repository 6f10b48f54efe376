/*	About dialog: start-up picture above the program description and the notices of its libraries.  */
#ifndef AboutDialogH
#define AboutDialogH

#include <QDialog>

class QUrl;

/*! Shows the start-up picture and the about page of the stored language (German for "de",
	English otherwise). The main window creates it once and shows it again at every click.
	Its size is fixed when it is shown.
*/
class AboutDialog : public QDialog {
	Q_OBJECT
public:
	explicit AboutDialog(QWidget* parent);
	~AboutDialog() override;

public slots:
	/*! Opens a link of the page with the desktop's default handler. */
	void onAnchorClicked(const QUrl& link);

protected:
	void showEvent(QShowEvent* event) override;
};

#endif // AboutDialogH
