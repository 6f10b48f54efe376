/*	A small HTTP server on 127.0.0.1 that a test fills with answers.  */
#ifndef GuiTest_LoopbackHttpServerH
#define GuiTest_LoopbackHttpServerH

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

namespace GuiTest {

/*! Answers GET requests on 127.0.0.1 (a free port) from a table of paths, 404 for any other
	path, one request per connection. Runs in the test's event loop.
*/
class LoopbackHttpServer : public QObject {
	Q_OBJECT
public:
	explicit LoopbackHttpServer(QObject* parent = nullptr);

	/*! The answer to GET path: status, body and content type. */
	void setResponse(const QString& path, const QByteArray& body, int status = 200,
					 const QByteArray& contentType = "application/octet-stream");
	/*! A redirect (302) from path to location. */
	void setRedirect(const QString& path, const QUrl& location);

	/*! http://127.0.0.1:<port><path>. */
	QUrl url(const QString& path) const;
	/*! Paths requested so far, in order. */
	const QStringList& requestedPaths() const { return m_requested; }
	/*! Stops listening: later requests find no server. */
	void close() { m_server.close(); }

private:
	struct Response {
		int			m_status = 200;
		QByteArray	m_contentType;
		QByteArray	m_body;
		QByteArray	m_location;
	};

	void onNewConnection();

	QTcpServer				m_server;
	QMap<QString, Response>	m_responses;
	QStringList				m_requested;
	quint16					m_port = 0;
};

} // namespace GuiTest

#endif // GuiTest_LoopbackHttpServerH
