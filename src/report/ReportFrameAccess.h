/*	What a frame of the assessment report reads: the report's model, room, database and settings.  */
#ifndef ReportFrameAccessH
#define ReportFrameAccessH

namespace Ornex {
	class ReportFrameBase;
}

namespace RZ {
	class Database;
	class Room;
	class WendoraModelInterface;
}

class Report;
class ReportSettings;

/*! The data of the report a frame belongs to. The report has its data (the report is laid out only
	after setReportData()); settings of another kind than ReportSettings end the program.
*/
namespace ReportFrameAccess {

	Report& report(const Ornex::ReportFrameBase& frame);
	const RZ::WendoraModelInterface& model(const Ornex::ReportFrameBase& frame);
	/*! The simulated room of the model. */
	const RZ::Room& room(const Ornex::ReportFrameBase& frame);
	const RZ::Database& database(const Ornex::ReportFrameBase& frame);
	const ReportSettings& settings(const Ornex::ReportFrameBase& frame);

} // namespace ReportFrameAccess

#endif // ReportFrameAccessH
