/*	An option page beside the report preview.  */
#ifndef Ornex_ReportPreviewPageWidgetH
#define Ornex_ReportPreviewPageWidgetH

#include <QPointer>
#include <QWidget>

namespace Ornex {

class ReportPreview;
class ReportSettingsBase;

/*! A page of options shown in a tab beside the report preview. It edits the report's settings: check boxes of
	frame kinds are handed to the preview (ReportPreview::registerCheckBox()), other options the page writes
	into the settings itself and then emits reportSettingsChanged(), so that the preview lays the report out
	again. The preview emits settingsChanged() on the page once it is shown and whenever it changes the
	settings itself; the page then shows the settings.
*/
class ReportPreviewPageWidget : public QWidget {
	Q_OBJECT
public:
	/*! parent is the preview the page is made for. */
	explicit ReportPreviewPageWidget(QWidget* parent);
	~ReportPreviewPageWidget() override;

	/*! The preview the page was made for; null when made for another parent. */
	ReportPreview* preview() const;
	/*! The settings of the preview's report; null without a preview. */
	ReportSettingsBase* settings() const;

signals:
	/*! The page changed the settings: the report is laid out again. */
	void reportSettingsChanged();
	/*! The settings were changed elsewhere: the page shows them again. */
	void settingsChanged();

private:
	QPointer<ReportPreview>	m_preview;
};

} // namespace Ornex

#endif // Ornex_ReportPreviewPageWidgetH
