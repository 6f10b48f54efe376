// The construction editor's export of the shown type with its materials as Porvana files.
#include "ConstructionEditWidget.h"

#include <set>

#include <QDir>
#include <QFileInfo>

#include "Ornex_FileDialog.h"
#include "Ornex_MessageDialog.h"

#include "ZUL_Exception.h"
#include "ZUL_Path.h"

#include "RZ_ConstructionType.h"
#include "RZ_Database.h"
#include "RZ_PorvanaExport.h"

namespace {

// Also the directory name in the material path given to exportConstruction(); the two must stay
// the same.
const char* const MATERIALS_DIR = "materials";

// Reads the path as UTF-8, matching the conversion in the other direction during the export.
QString text(const ZUL::Path& path) {
	return QString::fromStdString(path.str());
}

} // namespace


// Writes the construction file first, then its materials. A failure on the way ends with a
// message, and the files written before it remain.
void ConstructionEditWidget::on_pushButtonKQExport_clicked() {
	if (m_current == nullptr)
		return;
	const int id = static_cast<int>(m_current->m_id);
	RZ::PorvanaExport exporter(*m_db);
	const QString proposed = text(exporter.encodedConstructionFilename(id));
	const QString fileName = Ornex::FileDialog::getSaveFileName(this, tr("Select construction file"), proposed);
	if (fileName.isEmpty())
		return;

	// only the chosen directory counts; the files get the exporter's names
	const QDir exportDir = QFileInfo(fileName).absoluteDir();
	const QString materialsDir = exportDir.absoluteFilePath(QLatin1String(MATERIALS_DIR));
	// mkdir() also fails for an existing directory, so that case is tested first. A plain file of
	// this name leads to the error message.
	if (!QFileInfo(materialsDir).isDir() && !exportDir.mkdir(QLatin1String(MATERIALS_DIR))) {
		Ornex::MessageDialog::critical(this, tr("Export error"), tr("Could not create subdirectories for export."));
		return;
	}

	try {
		const ZUL::Path dir(exportDir.absolutePath().toUtf8().constData());
		// The last argument is passed as literal text; the placeholder in it is not expanded here.
		const ZUL::Path constructionFile = exporter.exportConstruction(id, dir, ZUL::Path(),
			ZUL::Path("${Project Directory}/materials"));
		const std::vector<int>& layerMaterials = m_db->constructionById(m_current->m_id)->m_materialIds;
		// The set drops repeated materials: layers with the ids 5, 8, 5 export 5 and 8 once each.
		const std::set<int> materialIds(layerMaterials.begin(), layerMaterials.end());
		QString report = QStringLiteral("Created construction file '%1' and the following material files:\n").arg(text(constructionFile));
		for (int materialId : materialIds)
			report += text(exporter.exportMaterial(materialId, dir / MATERIALS_DIR)) + QLatin1Char('\n');
		Ornex::MessageDialog::information(this, tr("Export complete"), report);
	}
	catch (ZUL::Exception& ex) {
		ex.reportErrors();
		Ornex::MessageDialog::critical(this, tr("Export error"), QString::fromStdString(ex.messageStack()));
	}
	catch (std::exception& ex) {
		Ornex::MessageDialog::critical(this, tr("Export error"), QString::fromLocal8Bit(ex.what()));
	}
}
