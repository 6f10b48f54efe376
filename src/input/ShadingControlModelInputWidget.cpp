#include "ShadingControlModelInputWidget.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "RZ_ShadingControlModel.h"

ShadingControlModelInputWidget::ShadingControlModelInputWidget(QWidget* parent, RZ::ShadingControlModel* shadingControlModel,
															   RZ::DIN4108_2Assessment* din4108_2Assessment) :
	QWidget(parent),
	m_shadingControlModel(shadingControlModel),
	m_din4108_2Assessment(din4108_2Assessment),
	m_view(new QTextBrowser(this))
{
	QVBoxLayout* layout = new QVBoxLayout(this);
	layout->addWidget(m_view);
}


void ShadingControlModelInputWidget::updateUI() {
	QString type;
	switch (m_shadingControlModel->m_type) {
		case RZ::ShadingControlModel::SCT_Constant:				type = tr("Constant shading"); break;
		case RZ::ShadingControlModel::SCT_Scheduled:			type = tr("Scheduled shading"); break;
		case RZ::ShadingControlModel::SCT_IntensityControlled:	type = tr("Shading controlled by radiation intensity"); break;
		default:												type = QString::number(m_shadingControlModel->m_type); break;
	}
	auto row = [](const QString& label, double value) {
		return QStringLiteral("<tr><td>%1</td><td align=\"right\">%L2 W/m<sup>2</sup></td></tr>").arg(label).arg(value);
	};
	m_view->setHtml(QStringLiteral("<p>%1: <b>%2</b></p><table cellpadding=\"2\">").arg(tr("Shading control"), type)
					+ row(tr("Maximum radiation intensity, horizontal"), m_shadingControlModel->m_maxIntensityHorizontal)
					+ row(tr("Maximum radiation intensity, north"), m_shadingControlModel->m_maxIntensityNorth)
					+ row(tr("Maximum radiation intensity, east"), m_shadingControlModel->m_maxIntensityEast)
					+ row(tr("Maximum radiation intensity, south"), m_shadingControlModel->m_maxIntensitySouth)
					+ row(tr("Maximum radiation intensity, west"), m_shadingControlModel->m_maxIntensityWest)
					+ QStringLiteral("</table>"));
}
