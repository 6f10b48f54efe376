/*	Notice shown while result files are written.  */
#ifndef SavingOutputsWindowH
#define SavingOutputsWindowH

#include <QWidget>

/*! A small stay-on-top window "Saving outputs" naming the target directory; it is shown (pending
	events processed so that it appears) while it lives.
*/
class SavingOutputsWindow : public QWidget {
	Q_OBJECT
public:
	explicit SavingOutputsWindow(const QString& directory);
	~SavingOutputsWindow() override;
};

#endif // SavingOutputsWindowH
