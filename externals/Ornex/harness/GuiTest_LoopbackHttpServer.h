/*	A small HTTP server on 127.0.0.1 that a test fills with answers.  */
#ifndef GuiTest_LoopbackHttpServerH
#define GuiTest_LoopbackHttpServerH

#include <QByteArray>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace GuiTest {

/*! Answers GET requests on 127.0.0.1 (a free port) from a table of paths, 404 for any other
	path, one request per connection. Runs in the test's event loop. Besides plain answers it
	serves the faults a download has to survive: a delayed answer, a body shorter than its
	Content-Length, and an endless body without Content-Length.
	Paths are looked up as requested (percent-encoded) and then decoded.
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
	/*! The answer to path (set before) is sent only after ms milliseconds. */
	void setDelay(const QString& path, int ms);
	/*! The answer to path (set before) announces declaredLength bytes but the connection closes
		after its body. */
	void setDeclaredLength(const QString& path, qint64 declaredLength);
	/*! The answer to path is status 200 without Content-Length, with a body of zero bytes sent
		in chunks of 1 MiB until the client closes the connection (or limit bytes were sent). */
	void setEndlessBody(const QString& path, qint64 limit);

	/*! http://127.0.0.1:<port><path>. */
	QUrl url(const QString& path) const;
	/*! Paths requested so far, in order. */
	const QStringList& requestedPaths() const { return m_requested; }
	/*! Stops listening: later requests find no server. */
	void close() { m_server.close(); }
	/*! An address on 127.0.0.1 whose port was bound and closed again: connections are refused. */
	static QUrl refusedUrl(const QString& path);

private:
	struct Response {
		int			m_status = 200;
		QByteArray	m_contentType;
		QByteArray	m_body;
		QByteArray	m_location;
		int			m_delayMs = 0;
		/*! Content-Length sent; -1: the body's size. */
		qint64		m_declaredLength = -1;
		/*! Endless body: bytes sent at most; -1: a plain body. */
		qint64		m_endlessLimit = -1;
	};

	void onNewConnection();
	void answer(QTcpSocket* socket, const QString& path);

	QTcpServer				m_server;
	QMap<QString, Response>	m_responses;
	QStringList				m_requested;
	quint16					m_port = 0;
};

} // namespace GuiTest

#endif // GuiTest_LoopbackHttpServerH
