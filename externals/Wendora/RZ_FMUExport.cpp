/*
 * Packs a room model into an FMU archive. The project is read a second time into a local room,
 * whose references to data files are redirected to copies inside the archive while the originals
 * are queued for packing. The description, the rewritten project, the model image and small text
 * files are added as memory buffers, the binary and data files from disk. ZipWriter must be opened
 * before entries are added and closed to write them; if an exception comes first, its destructor
 * drops the archive.
 */
#include "RZ_FMUExport.h"

#include <filesystem>
#include <list>

#include <zip.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"

#include "RZ_Database.h"
#include "RZ_FMUResources.h"
#include "RZ_Room.h"

namespace RZ {

const char * const FMUExport::BINARY_FILE = "WendoraFMI2.so";

namespace {

/*! Collects the archive entries and writes them with libzip in one go. In-memory entries are kept
	here until the archive is closed (libzip reads them only then).
*/
class ZipWriter {
public:
	explicit ZipWriter(const std::string & fileName) : m_fileName(fileName) {}
	~ZipWriter() {
		if (m_zip != nullptr)
			zip_discard(m_zip);	// an unfinished archive never replaces the target
	}

	// An existing target counts as empty here (ZIP_TRUNCATE), so no entries of an earlier export
	// survive in the new archive.
	void open() {
		int error = 0;
		m_zip = zip_open(m_fileName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
		if (m_zip == nullptr) {
			// A failed zip_open returns no archive to ask for the error text, so it is formed from
			// the code. The text is copied into a string before zip_error_fini releases it.
			zip_error_t ze;
			zip_error_init_with_code(&ze, error);
			const std::string reason = zip_error_strerror(&ze);
			zip_error_fini(&ze);
			throw ZUL::Exception(ZUL::ArgString("Cannot create FMU file '%1' (%2).").arg(m_fileName).arg(reason),
								 "[FMUExport::exportFMU]");
		}
	}

	void addDirectory(const std::string & name) {
		if (zip_dir_add(m_zip, name.c_str(), ZIP_FL_ENC_UTF_8) < 0)
			fail(name);
	}

	void addData(const std::string & name, const QByteArray & data) {
		// The last argument 0 of zip_source_buffer leaves the memory with the caller. The stored
		// QByteArray keeps those bytes alive until zip_close reads them, so a temporary may be
		// passed as data.
		m_buffers.push_back(data);
		zip_source_t * src = zip_source_buffer(m_zip, m_buffers.back().constData(), (zip_uint64_t)m_buffers.back().size(), 0);
		add(name, src);
	}

	/*! Adds a file of the file system; mode holds the Unix permission bits stored with it. */
	zip_int64_t addFile(const std::string & name, const QString & file, unsigned int mode = 0644) {
		if (!QFileInfo(file).isFile())
			throw ZUL::Exception(ZUL::ArgString("File '%1' for the FMU does not exist.").arg(file.toStdString()),
								 "[FMUExport::exportFMU]");
		zip_source_t * src = zip_source_file(m_zip, QFile::encodeName(file).constData(), 0, 0);
		zip_int64_t index = add(name, src);
		// The upper 16 bits of the external attributes hold the Unix file mode, where 0100000
		// marks a regular file. Mode 0755 gives 0100755 = 0x81ED, stored as 0x81ED0000.
		zip_file_set_external_attributes(m_zip, (zip_uint64_t)index, 0, ZIP_OPSYS_UNIX, (zip_uint32_t)(0100000 | mode) << 16);
		return index;
	}

	// A successful zip_close frees the handle, so m_zip is cleared to keep the destructor from
	// discarding it again. After a failure the handle is still valid and the destructor releases
	// it.
	void close() {
		if (zip_close(m_zip) != 0)
			fail(std::string());
		m_zip = nullptr;
	}

private:
	zip_int64_t add(const std::string & name, zip_source_t * src) {
		if (src == nullptr)
			fail(name);
		zip_int64_t index = zip_file_add(m_zip, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
		// libzip takes over the source only when zip_file_add succeeds; after a failure it still
		// belongs to the caller and has to be freed here.
		if (index < 0) {
			zip_source_free(src);
			fail(name);
		}
		return index;
	}

	// Does not return: it throws with libzip's last error for the archive. An empty entry name
	// selects the message about the archive as a whole.
	void fail(const std::string & entry) {
		const std::string reason = zip_strerror(m_zip);
		if (entry.empty())
			throw ZUL::Exception(ZUL::ArgString("Error writing FMU file '%1' (%2).").arg(m_fileName).arg(reason),
								 "[FMUExport::exportFMU]");
		throw ZUL::Exception(ZUL::ArgString("Error adding '%1' to FMU file '%2' (%3).").arg(entry).arg(m_fileName).arg(reason),
							 "[FMUExport::exportFMU]");
	}

	std::string				m_fileName;
	zip_t *					m_zip = nullptr;
	std::list<QByteArray>	m_buffers;	// list: addresses stay valid while entries are added
};


/*! A data file the project refers to (relative to the project's directory or absolute): queued
	for "resources/files/" and the reference changed to that copy.
*/
struct ReferencedFile {
	QString		m_source;
	std::string	m_entry;
};

// Returns the new reference, relative to the resources folder, and queues the source under the
// matching archive entry. For the first file, "data/temp.tsv" becomes "files/1_temp.tsv" and is
// packed as "resources/files/1_temp.tsv". The running number keeps files of equal name from
// different directories apart; a file referenced twice is packed twice. A blank reference is
// returned unchanged and queues nothing.
QString takeReferencedFile(const QString & reference, const QDir & projectDir, std::vector<ReferencedFile> & files) {
	const QString ref = reference.trimmed();
	if (ref.isEmpty())
		return reference;
	ReferencedFile f;
	f.m_source = QFileInfo(ref).isRelative() ? projectDir.absoluteFilePath(ref) : ref;
	const QString target = QStringLiteral("files/%1_%2").arg(files.size() + 1).arg(QFileInfo(ref).fileName());
	f.m_entry = "resources/" + target.toStdString();
	files.push_back(f);
	return target;
}

} // namespace


ZUL::Path FMUExport::findBinary(const ZUL::Path & installDir) {
	const char * const FUNC_ID = "[FMUExport::findBinary]";
	std::vector<ZUL::Path> candidates;
	if (installDir.isValid())
		candidates.push_back(installDir / BINARY_FILE);
	// With the error code overload an unreadable link does not throw; the program's directory is
	// then just not searched.
	std::error_code ec;
	const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
	if (!ec)
		candidates.push_back(ZUL::Path(self.parent_path().string()) / BINARY_FILE);
	// The order of the candidates decides: a binary in installDir wins over one beside the
	// program.
	for (const ZUL::Path & p : candidates)
		if (p.isFile())
			return p;
	throw ZUL::Exception(ZUL::ArgString("FMU binary '%1' not found in '%2' or beside the program.")
						 .arg(BINARY_FILE).arg(installDir.str()), FUNC_ID);
}


void FMUExport::exportFMU(const ModelData & model, const ZUL::Path & installDir, const ZUL::Path & projectFile,
						  const ZUL::Path & fmuFile, const ZUL::Path & resultRootDir)
{
	const char * const FUNC_ID = "[FMUExport::exportFMU]";
	try {
		const QString projectName = QString::fromStdString(projectFile.str());
		QFile pf(projectName);
		if (!pf.open(QIODevice::ReadOnly))
			throw ZUL::Exception(ZUL::ArgString("Cannot read project file '%1'.").arg(projectFile.str()), FUNC_ID);
		// The GUID is formed from the raw bytes of the project file, so even a change of white
		// space gives another GUID.
		const QByteArray projectContent = pf.readAll();
		pf.close();

		const std::string modelId = FMUModelDescription::modelIdentifier(fmuFile.withoutExtension().filename().str());
		const std::string guid = FMUModelDescription::guid(modelId, (unsigned int)model.m_states.size(), projectContent);
		const FMUModelDescription description(modelId, guid, resultRootDir.str(), model.m_connectorFlags,
											  model.m_moistureBalance, model.m_states);

		// the project of the FMU: read again (every item it uses is then a project item of db, so
		// the written copy embeds them all), references redirected into the resources
		Room room;
		Database db;
		room.readFromFile(projectName, db);
		const QDir projectDir = QFileInfo(projectName).absoluteDir();
		std::vector<ReferencedFile> files;
		// Only the local room is changed, neither the project file nor the caller's model. Both
		// loops share one list, so the numbering runs on from the constructions to the shadings.
		for (RoomConstruction & c : room.m_constructions) {
			const QString ref = QString::fromStdString(c.m_oppositeTemperatureFile.str());
			c.m_oppositeTemperatureFile = ZUL::Path(takeReferencedFile(ref, projectDir, files).toStdString());
		}
		for (StructuralShading & s : room.m_shadingControlModel.m_structuralShading)
			s.m_shadingFile = takeReferencedFile(s.m_shadingFile, projectDir, files);
		if (model.m_climateFile.isEmpty())
			throw ZUL::Exception("The model has no climate data file.", FUNC_ID);
		if (model.m_modelImage.empty())
			throw ZUL::Exception("The model has no room model image (not initialised).", FUNC_ID);
		const QString climateName = QFileInfo(model.m_climateFile).fileName();
		room.m_climateDataFilePath = climateName;

		QByteArray resourceProject;
		QBuffer buffer(&resourceProject);
		buffer.open(QIODevice::WriteOnly);
		QXmlStreamWriter writer(&buffer);
		room.writeXML(writer, &db);
		if (writer.hasError())
			throw ZUL::Exception("Error writing the project into the FMU resources.", FUNC_ID);

		// Looked up before the archive is opened, so a missing binary ends the export before any
		// zip work starts.
		const ZUL::Path binary = findBinary(installDir);

		ZipWriter zip(fmuFile.str());
		zip.open();
		zip.addData("modelDescription.xml", description.toXML(room.m_projectInformation.m_projectName.isEmpty()
															   ? modelId : room.m_projectInformation.m_projectName.toStdString(),
															   model.m_endTime));
		zip.addDirectory("binaries");
		zip.addDirectory("binaries/linux64");
		// FMI importers look for the library under the model identifier given in the description,
		// so the copy is renamed to it.
		zip.addFile("binaries/linux64/" + modelId + ".so", QString::fromStdString(binary.str()), 0755);
		zip.addDirectory("resources");
		const std::string resources = "resources/";
		zip.addData(resources + FMUResources::PROJECT_FILE, resourceProject);
		zip.addData(resources + FMUResources::GUID_FILE, QByteArray::fromStdString(guid + "\n"));
		zip.addData(resources + FMUResources::RESULT_ROOT_FILE, QByteArray::fromStdString(resultRootDir.str() + "\n"));
		zip.addData(resources + FMUResources::CONNECTOR_FLAGS_FILE, QByteArray::number(model.m_connectorFlags) + "\n");
		zip.addData(resources + FMUResources::MODEL_IMAGE_FILE, QByteArray::fromStdString(model.m_modelImage));
		zip.addDirectory(resources + FMUResources::CLIMATE_DIR);
		zip.addFile(resources + FMUResources::CLIMATE_DIR + "/" + climateName.toStdString(), model.m_climateFile);
		if (!files.empty())
			zip.addDirectory("resources/files");
		for (const ReferencedFile & f : files)
			zip.addFile(f.m_entry, f.m_source);
		// The archive is written only here, so project, files and their buffers must still exist
		// at this point.
		zip.close();
	}
	catch (ZUL::Exception & ex) {
		throw ZUL::Exception(ex, ZUL::ArgString("Error exporting FMU '%1'.").arg(fmuFile.str()), FUNC_ID);
	}
}

} // namespace RZ
