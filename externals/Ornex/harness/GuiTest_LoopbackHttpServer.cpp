#include "GuiTest_LoopbackHttpServer.h"

#include <QTcpSocket>

#include <memory>

namespace GuiTest {

LoopbackHttpServer::LoopbackHttpServer(QObject* parent) :
	QObject(parent)
{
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


void LoopbackHttpServer::onNewConnection() {
	while (QTcpSocket* socket = m_server.nextPendingConnection()) {
		connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
		auto request = std::make_shared<QByteArray>();
		connect(socket, &QTcpSocket::readyRead, this, [this, socket, request]() {
			*request += socket->readAll();
			if (!request->contains("\r\n\r\n"))
				return;
			// "GET /path HTTP/1.1"
			const QList<QByteArray> requestLine = request->left(request->indexOf("\r\n")).split(' ');
			const QString path = requestLine.size() >= 2 ? QString::fromUtf8(requestLine[1]) : QString();
			m_requested << path;
			Response response;
			if (m_responses.contains(path))
				response = m_responses.value(path);
			else
				response.m_status = 404;
			QByteArray answer = "HTTP/1.1 " + QByteArray::number(response.m_status)
								+ (response.m_status < 300 ? " OK" : response.m_status < 400 ? " Found" : " Not Found")
								+ "\r\nContent-Length: " + QByteArray::number(response.m_body.size())
								+ "\r\nConnection: close\r\n";
			if (!response.m_contentType.isEmpty())
				answer += "Content-Type: " + response.m_contentType + "\r\n";
			if (!response.m_location.isEmpty())
				answer += "Location: " + response.m_location + "\r\n";
			answer += "\r\n" + response.m_body;
			socket->write(answer);
			socket->disconnectFromHost();
		});
	}
}

} // namespace GuiTest
