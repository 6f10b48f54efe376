/*
 * Serves canned HTTP answers from a table keyed by path, driven by socket signals.
 * onNewConnection() gathers a request until its headers end, notes the path and calls answer(),
 * directly or after a delay. answer() writes headers and body and then closes, or keeps sending
 * chunks for an endless body. The setters only edit the table, and the entry is looked up when the
 * answer is sent, so a body changed during a delay still takes effect.
 */
#include "GuiTest_LoopbackHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace GuiTest {

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) :
	QObject(parent)
{
	// Port 0 lets the system pick a free port. The number is kept in m_port, so url() still gives
	// the same address after close().
	if (!m_server.listen(QHostAddress::LocalHost, 0))
		qWarning("Loopback HTTP server cannot listen: %s", qUtf8Printable(m_server.errorString()));
	m_port = m_server.serverPort();
	connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::onNewConnection);
}


void LoopbackHttpServer::setResponse(const QString& path, const QByteArray& body, int status,
									 const QByteArray& contentType)
{
	Response response;
	response.m_status = status;
	response.m_body = body;
	response.m_contentType = contentType;
	// Replaces the whole entry, so a delay or declared length set earlier for this path is lost;
	// set those afterwards.
	m_responses[path] = response;
}


void LoopbackHttpServer::setRedirect(const QString& path, const QUrl& location) {
	Response response;
	response.m_status = 302;
	response.m_location = location.toEncoded();
	m_responses[path] = response;
}


QUrl LoopbackHttpServer::url(const QString& path) const {
	return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}


void LoopbackHttpServer::setDelay(const QString& path, int ms) {
	// operator[] creates a missing entry, which would then answer 200 with an empty body.
	m_responses[path].m_delayMs = ms;
}


void LoopbackHttpServer::setDeclaredLength(const QString& path, qint64 declaredLength) {
	m_responses[path].m_declaredLength = declaredLength;
}


void LoopbackHttpServer::setEndlessBody(const QString& path, qint64 limit) {
	Response response;
	response.m_endlessLimit = limit;
	m_responses[path] = response;
}


QUrl LoopbackHttpServer::refusedUrl(const QString& path) {
	QTcpServer server;
	server.listen(QHostAddress::LocalHost, 0);
	const quint16 port = server.serverPort();
	server.close();
	return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path));
}


void LoopbackHttpServer::onNewConnection() {
	while (QTcpSocket* socket = m_server.nextPendingConnection()) {
		connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
		// Shared with the lambda because a request can arrive split over several readyRead
		// signals.
		auto request = std::make_shared<QByteArray>();
		connect(socket, &QTcpSocket::readyRead, this, [this, socket, request]() {
			if (request->contains("\r\n\r\n"))
				return;		// answered already
			*request += socket->readAll();
			if (!request->contains("\r\n\r\n"))
				return;
			// "GET /path HTTP/1.1"
			const QList<QByteArray> requestLine = request->left(request->indexOf("\r\n")).split(' ');
			const QString path = requestLine.size() >= 2 ? QString::fromUtf8(requestLine[1]) : QString();
			m_requested << path;
			const int delay = m_responses.value(path).m_delayMs;
			// The socket is the timer's context, so a pending answer is dropped when the client
			// disconnects and the socket is deleted.
			if (delay > 0)
				QTimer::singleShot(delay, socket, [this, socket, path]() { answer(socket, path); });
			else
				answer(socket, path);
		});
	}
}


void LoopbackHttpServer::answer(QTcpSocket* socket, const QString& path) {
	Response response;
	if (m_responses.contains(path))
		response = m_responses.value(path);
	else if (m_responses.contains(QUrl::fromPercentEncoding(path.toUtf8())))
		response = m_responses.value(QUrl::fromPercentEncoding(path.toUtf8()));
	else
		response.m_status = 404;
	QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.m_status)
						+ (response.m_status < 300 ? " OK" : response.m_status < 400 ? " Found" : " Not Found")
						+ "\r\nConnection: close\r\n";
	// A 10 byte body with a declared length of 100 is sent as "Content-Length: 100" and the
	// connection closes after 10 bytes.
	if (response.m_endlessLimit < 0)
		answer += "Content-Length: " + QByteArray::number(response.m_declaredLength >= 0 ? response.m_declaredLength
																						  : response.m_body.size()) + "\r\n";
	if (!response.m_contentType.isEmpty())
		answer += "Content-Type: " + response.m_contentType + "\r\n";
	if (!response.m_location.isEmpty())
		answer += "Location: " + response.m_location + "\r\n";
	answer += "\r\n" + response.m_body;
	socket->write(answer);
	if (response.m_endlessLimit < 0) {
		// Closes only once the pending bytes are written, so the answer is not cut off.
		socket->disconnectFromHost();
		return;
	}
	// an endless body: the next chunk whenever the last one has left, until the client gives up
	auto sent = std::make_shared<qint64>(0);
	const qint64 limit = response.m_endlessLimit;
	auto sendChunk = [socket, sent, limit]() {
		// Waiting for an empty buffer keeps at most one chunk queued, however slowly the client
		// reads.
		if (socket->bytesToWrite() > 0 || socket->state() != QAbstractSocket::ConnectedState)
			return;
		if (*sent >= limit) {
			socket->disconnectFromHost();
			return;
		}
		const QByteArray chunk(1 << 20, '\0');
		*sent += chunk.size();
		socket->write(chunk);
	};
	connect(socket, &QTcpSocket::bytesWritten, socket, sendChunk);
	// Starts the chain if the headers have already left; otherwise their bytesWritten signal does.
	sendChunk();
}

} // namespace GuiTest
