/*
 * Remembers the preview given as parent, even after a tab widget has become the new parent, and
 * hands out its settings; both are null for another parent or once the preview is gone.
 */
#include "Ornex_ReportPreviewPageWidget.h"

#include "Ornex_ReportPreview.h"

namespace Ornex {

ReportPreviewPageWidget::ReportPreviewPageWidget(QWidget* parent) :
	QWidget(parent),
	m_preview(qobject_cast<ReportPreview*>(parent))
{
}


ReportPreviewPageWidget::~ReportPreviewPageWidget() {
}


ReportPreview* ReportPreviewPageWidget::preview() const {
	return m_preview.data();
}


ReportSettingsBase* ReportPreviewPageWidget::settings() const {
	return m_preview.isNull() ? nullptr : m_preview->settings();
}

} // namespace Ornex
